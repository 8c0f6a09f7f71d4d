// Key-down events as the game's key presses: keys by what they type in the
// player's layout (so Ctrl+N is where the N is printed), the arrows and
// function keys by where they are.
#include "platform/sdl/SdlState.h"

namespace plat::sdl {

namespace {

int32_t virtualKeyOf(const SDL_Keysym& keysym) {
    switch (keysym.sym) {
        case SDLK_TAB: return key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return key::Enter;
        case SDLK_ESCAPE: return key::Escape;
        case SDLK_SPACE: return key::Space;
        case SDLK_PAGEUP: return key::PageUp;
        case SDLK_PAGEDOWN: return key::PageDown;
        case SDLK_LEFT: return key::Left;
        case SDLK_UP: return key::Up;
        case SDLK_RIGHT: return key::Right;
        case SDLK_DOWN: return key::Down;
        case SDLK_c: return key::C;
        case SDLK_m: return key::M;
        case SDLK_n: return key::N;
        case SDLK_o: return key::O;
        case SDLK_q: return key::Q;
        case SDLK_r: return key::R;
        case SDLK_s: return key::S;
        case SDLK_v: return key::V;
        case SDLK_KP_PLUS: return key::KeypadAdd;
        case SDLK_KP_MINUS: return key::KeypadSubtract;
        case SDLK_F1: return key::F1;
        // + is on its own key in some layouts, shifted on the = key in others.
        case SDLK_PLUS:
        case SDLK_EQUALS: return key::Plus;
        case SDLK_MINUS: return key::Minus;
        default: return 0;
    }
}

}  // namespace

std::optional<KeyPress> keyPressOf(const SDL_KeyboardEvent& event) {
    const int32_t code = virtualKeyOf(event.keysym);
    if (code == 0) return std::nullopt;
    const uint16_t mod = event.keysym.mod;
    return KeyPress{code, event.repeat != 0, (mod & KMOD_SHIFT) != 0, (mod & KMOD_CTRL) != 0, (mod & KMOD_ALT) != 0};
}

}  // namespace plat::sdl
