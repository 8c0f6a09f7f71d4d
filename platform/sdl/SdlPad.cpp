// Game controllers through SDL's controller layer and its built-in mapping
// database, plugged in and out at any time. Their input goes through the
// pad translation into the keys, characters, wheel steps and pointer moves
// the game reads from the keyboard and mouse.
#include "platform/sdl/SdlState.h"

#include <algorithm>
#include <optional>

namespace plat::sdl {

namespace {

std::optional<detail::PadButton> padButtonOf(uint8_t button) {
    using detail::PadButton;
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_Y: return PadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
        default: return std::nullopt;
    }
}

float axisShare(int16_t value) { return static_cast<float>(value) / 32767.0f; }

}  // namespace

void startControllers() {
    auto& b = backend();
    if (b.controllersTried) return;
    b.controllersTried = true;
    // Without it the game simply has no controllers; the devices present now
    // arrive as "added" events.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool notePadEvent(const SDL_Event& event) {
    auto& b = backend();
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                b.controllers.emplace_back(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)), pad);
            }
            return true;
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto gone = std::find_if(b.controllers.begin(), b.controllers.end(),
                                           [&](const auto& c) { return c.first == event.cdevice.which; });
            if (gone != b.controllers.end()) {
                SDL_GameControllerClose(gone->second);
                b.controllers.erase(gone);
                // A piece held by the controller is dropped, its keys come up.
                b.pad.letGo();
            }
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto button = padButtonOf(event.cbutton.button)) {
                if (event.type == SDL_CONTROLLERBUTTONDOWN) b.pad.press(*button);
                else b.pad.release(*button);
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX || event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
                b.stick[event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? 0 : 1] = axisShare(event.caxis.value);
                b.pad.tilt(b.stick[0], b.stick[1]);
            }
            return true;
        default: return false;
    }
}

void takePadInput() {
    auto& b = backend();
    int width = 0;
    int height = 0;
    if (b.window != nullptr) SDL_GetWindowSize(b.window, &width, &height);
    b.pad.advance(static_cast<int32_t>(SDL_GetTicks()), width);
    for (const auto& press : b.pad.takePresses()) b.presses.push_back(press);
    for (const int32_t c : b.pad.takeTyped()) b.typed.push_back(c);
    const auto [dx, dy] = b.pad.takeGlide();
    if ((dx != 0 || dy != 0) && b.window != nullptr) {
        placePointerAt(std::clamp(pointerX() + dx, 0, std::max(0, width - 1)),
                       std::clamp(pointerY() + dy, 0, std::max(0, height - 1)));
    }
}

}  // namespace plat::sdl
