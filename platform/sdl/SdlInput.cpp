// Polled input. Mouse and keys are read from SDL's own state, which is
// current once the event queue has been pumped; wheel steps, typed characters
// and the quit request are gathered from the queue.
#include "platform/sdl/SdlState.h"
#include "platform/sdl/Utf8.h"

namespace plat {

namespace sdl {

namespace {

// One wheel event counts at least one step, so fine-grained wheels still turn.
int32_t wheelSteps(const SDL_MouseWheelEvent& wheel) {
    int32_t steps = wheel.y;
    if (steps == 0) steps = wheel.preciseY > 0.0f ? 1 : wheel.preciseY < 0.0f ? -1 : 0;
    return wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps;
}

}  // namespace

void processEvents() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    auto& b = backend();
    SDL_PumpEvents();
    SDL_Event event;
    std::vector<int32_t> typed;
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
        switch (event.type) {
            case SDL_QUIT: b.quitRequested = true; break;
            case SDL_MOUSEWHEEL: b.wheel += wheelSteps(event.wheel); break;
            case SDL_TEXTINPUT: appendCodePoints(event.text.text, typed); break;
            case SDL_WINDOWEVENT: noteWindowEvent(event.window.event); break;
            default: break;
        }
    }
    b.typed.insert(b.typed.end(), typed.begin(), typed.end());
}

}  // namespace sdl

using sdl::backend;

int32_t pointerX() {
    int x = 0;
    SDL_GetMouseState(&x, nullptr);
    return x;
}

int32_t pointerY() {
    int y = 0;
    SDL_GetMouseState(nullptr, &y);
    return y;
}

bool pointerButtonHeld(int32_t button) {
    // The game numbers 1 left, 2 right, 3 middle; SDL has middle and right the other way.
    const uint32_t held = SDL_GetMouseState(nullptr, nullptr);
    switch (button) {
        case 1: return (held & SDL_BUTTON_LMASK) != 0;
        case 2: return (held & SDL_BUTTON_RMASK) != 0;
        case 3: return (held & SDL_BUTTON_MMASK) != 0;
        default: return false;
    }
}

int32_t wheelPosition() { return backend().wheel; }

bool keyHeld(int32_t virtualKey) {
    // Pumping here lets the game's "wait until released" loops see the release.
    sdl::processEvents();
    const uint8_t* keys = SDL_GetKeyboardState(nullptr);
    switch (virtualKey) {
        case key::Enter: return keys[SDL_SCANCODE_RETURN] != 0 || keys[SDL_SCANCODE_KP_ENTER] != 0;
        case key::Escape: return keys[SDL_SCANCODE_ESCAPE] != 0;
        case key::Space: return keys[SDL_SCANCODE_SPACE] != 0;
        case key::PageUp: return keys[SDL_SCANCODE_PAGEUP] != 0;
        case key::PageDown: return keys[SDL_SCANCODE_PAGEDOWN] != 0;
        case key::Left: return keys[SDL_SCANCODE_LEFT] != 0;
        case key::Up: return keys[SDL_SCANCODE_UP] != 0;
        case key::Right: return keys[SDL_SCANCODE_RIGHT] != 0;
        case key::Down: return keys[SDL_SCANCODE_DOWN] != 0;
        case key::LeftControl: return keys[SDL_SCANCODE_LCTRL] != 0;
        case key::RightControl: return keys[SDL_SCANCODE_RCTRL] != 0;
        case key::LeftAlt: return keys[SDL_SCANCODE_LALT] != 0;
        case key::RightAlt: return keys[SDL_SCANCODE_RALT] != 0;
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

bool takeQuitRequest() {
    sdl::processEvents();
    auto& b = backend();
    const bool requested = b.quitRequested;
    b.quitRequested = false;
    return requested;
}

}  // namespace plat
