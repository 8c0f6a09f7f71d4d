// Polled input. Mouse and keys are read from SDL's own state, which is
// current once the event queue has been pumped; presses from the queue are
// latched so that one too quick for the frame still reads as held, and held
// arrows repeat at the game's own pace. Wheel
// steps, typed characters, the quit request and a loss of the focus are
// gathered from the queue.
#include "platform/sdl/SdlState.h"
#include "platform/sdl/Utf8.h"

#include <chrono>

namespace plat {

namespace sdl {

namespace {

std::chrono::steady_clock::time_point pumpedAt;

}  // namespace

void processEvents() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    auto& b = backend();
    startControllers();
    pumpedAt = std::chrono::steady_clock::now();
    SDL_PumpEvents();
    SDL_Event event;
    std::vector<int32_t> typed;
    bool moved = false;  // the pointer moved in this pump, before a press
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        switch (event.type) {
            case SDL_QUIT: b.quitRequested = true; break;
            case SDL_KEYDOWN:
                if (event.key.repeat == 0) b.keyTaps.press(event.key.keysym.scancode);
                if (const auto press = keyPressOf(event.key)) {
                    if (KeyRepeat::repeats(press->key)) {
                        if (press->repeat) break;  // the game repeats these itself
                        b.arrowRepeat.down(*press, static_cast<int32_t>(SDL_GetTicks()));
                    }
                    b.presses.push_back(*press);
                }
                break;
            case SDL_KEYUP:
                if (const auto press = keyPressOf(event.key)) b.arrowRepeat.up(press->key);
                break;
            case SDL_MOUSEMOTION:
                // The warp's own motion lands on the placed point; any other is the mouse.
                if (b.placedPointer && *b.placedPointer != std::pair{event.motion.x, event.motion.y})
                    b.placedPointer.reset();
                if (!b.placedPointer) moved = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (moved) b.buttonTaps.pressAfterMove(event.button.button);
                else b.buttonTaps.press(event.button.button);
                break;
            case SDL_MOUSEWHEEL:
                b.wheel += b.wheelSteps.add(event.wheel.preciseY, event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED);
                break;
            case SDL_TEXTINPUT: appendCodePoints(event.text.text, typed); break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: noteFinger(event.tfinger); break;
            case SDL_WINDOWEVENT:
                noteWindowEvent(event.window.event);
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST || event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                    event.window.event == SDL_WINDOWEVENT_HIDDEN) {
                    b.focusLost = true;
                    b.arrowRepeat.letGo();
                }
                break;
            default: notePadEvent(event); break;
        }
    }
    if (takeHangUp()) b.quitRequested = true;
    b.typed.insert(b.typed.end(), typed.begin(), typed.end());
    for (const auto& press : b.arrowRepeat.due(static_cast<int32_t>(SDL_GetTicks()))) b.presses.push_back(press);
    takePadInput();
}

void noteFinger(const SDL_TouchFingerEvent& finger) {
    auto& b = backend();
    int w = 0, h = 0;
    if (b.window != nullptr) SDL_GetWindowSize(b.window, &w, &h);
    const float x = finger.x * static_cast<float>(w), y = finger.y * static_cast<float>(h);
    switch (finger.type) {
        case SDL_FINGERDOWN: b.touchTaps.down(finger.fingerId, finger.timestamp, x, y); break;
        case SDL_FINGERMOTION: b.touchTaps.move(finger.fingerId, x, y); break;
        default: b.touchTaps.up(finger.fingerId, finger.timestamp); break;
    }
}

void placePointerAt(int32_t x, int32_t y) {
    auto& b = backend();
    if (b.window == nullptr) return;
    b.placedPointer = std::pair{x, y};
    SDL_WarpMouseInWindow(b.window, x, y);
}

void endInputFrame() {
    backend().keyTaps.endFrame();
    backend().buttonTaps.endFrame();
    backend().wheel += backend().touchTaps.endFrame();
}

}  // namespace sdl

using sdl::backend;

// In the frame's pixels: in full screen the frame is centred in the window.
int32_t pointerX() {
    if (backend().placedPointer) return backend().placedPointer->first;
    int x = 0;
    SDL_GetMouseState(&x, nullptr);
    return x - sdl::frameArea().x;
}

int32_t pointerY() {
    if (backend().placedPointer) return backend().placedPointer->second;
    int y = 0;
    SDL_GetMouseState(nullptr, &y);
    return y - sdl::frameArea().y;
}

bool pointerButtonHeld(int32_t button) {
    const uint32_t down = SDL_GetMouseState(nullptr, nullptr);
    const auto held = [&](uint8_t sdlButton) {
        return backend().buttonTaps.held(sdlButton, (down & SDL_BUTTON(sdlButton)) != 0);
    };
    // The game numbers 1 left, 2 right, 3 middle; SDL has middle and right the other way.
    switch (button) {
        case 1: return held(SDL_BUTTON_LEFT);
        case 2: return held(SDL_BUTTON_RIGHT);
        case 3: return held(SDL_BUTTON_MIDDLE);
        default: return false;
    }
}

int32_t wheelPosition() { return backend().wheel; }

bool keyHeld(int32_t virtualKey) {
    // Pumping here lets the game's "wait until released" loops see the
    // release; the game asks for a dozen keys a frame, and a queue pumped
    // less than half a millisecond ago is as current (each pump costs a few
    // system calls). The waits rest a millisecond between asks.
    if (std::chrono::steady_clock::now() - sdl::pumpedAt >= std::chrono::microseconds(500)) sdl::processEvents();
    if (backend().pad.holds(virtualKey)) return true;
    const uint8_t* keys = SDL_GetKeyboardState(nullptr);
    const auto held = [&](SDL_Scancode code) { return backend().keyTaps.held(code, keys[code] != 0); };
    switch (virtualKey) {
        case key::Enter: {
            // Both asked, so a tap of either is used up by this query.
            const bool main = held(SDL_SCANCODE_RETURN);
            const bool keypad = held(SDL_SCANCODE_KP_ENTER);
            return main || keypad;
        }
        case key::Escape: return held(SDL_SCANCODE_ESCAPE);
        case key::Space: return held(SDL_SCANCODE_SPACE);
        case key::PageUp: return held(SDL_SCANCODE_PAGEUP);
        case key::PageDown: return held(SDL_SCANCODE_PAGEDOWN);
        case key::Left: return held(SDL_SCANCODE_LEFT);
        case key::Up: return held(SDL_SCANCODE_UP);
        case key::Right: return held(SDL_SCANCODE_RIGHT);
        case key::Down: return held(SDL_SCANCODE_DOWN);
        case key::F11: return held(SDL_SCANCODE_F11);
        case key::P: return held(SDL_SCANCODE_P);
        case key::Pause: return held(SDL_SCANCODE_PAUSE);
        case key::LeftControl: return held(SDL_SCANCODE_LCTRL);
        case key::RightControl: return held(SDL_SCANCODE_RCTRL);
        case key::LeftAlt: return held(SDL_SCANCODE_LALT);
        case key::RightAlt: return held(SDL_SCANCODE_RALT);
        default: return false;
    }
}

int32_t nextTypedChar() {
    auto& typed = backend().typed;
    if (typed.empty()) return 0;
    const int32_t code = typed.front();
    typed.pop_front();
    return code;
}

std::optional<KeyPress> nextKeyPress() {
    auto& presses = backend().presses;
    if (presses.empty()) return std::nullopt;
    const KeyPress press = presses.front();
    presses.pop_front();
    return press;
}

void placePointer(int32_t x, int32_t y) {
    // Motions still queued from before are older than the place.
    sdl::processEvents();
    sdl::placePointerAt(x, y);
}

void useStick(StickUse use) { backend().pad.use(use); }

bool takeQuitRequest() {
    sdl::processEvents();
    auto& b = backend();
    const bool requested = b.quitRequested;
    b.quitRequested = false;
    return requested;
}

bool takeFocusLoss() {
    sdl::processEvents();
    auto& b = backend();
    const bool lost = b.focusLost;
    b.focusLost = false;
    return lost;
}

}  // namespace plat
