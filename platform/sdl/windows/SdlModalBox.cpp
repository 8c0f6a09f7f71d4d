// On Windows SDL shows the box in this process, modal to the game's window:
// no child, nothing to guard against. A close request from outside reaches
// the window's queue and is read once the box is gone.
#include "platform/sdl/SdlModalBox.h"

#include "platform/sdl/SdlBoxData.h"
#include "platform/sdl/SdlState.h"

namespace plat::sdl {

bool inBoxChild() { return false; }

BoxAnswer showModalBox(BoxKind kind, std::string_view title, std::string_view text,
                       std::span<const BoxButton> buttons) {
    // SDL lays the buttons out right to left on Windows unless told.
    const SdlBoxData data(kind, title, text, buttons, backend().window, SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT);
    int chosen = -1;
    if (SDL_ShowMessageBox(data.box(), &chosen) != 0) return {BoxAnswer::Outcome::Failed};
    if (chosen < 0 || static_cast<size_t>(chosen) >= buttons.size()) return {BoxAnswer::Outcome::Dismissed};
    return {BoxAnswer::Outcome::Chosen, static_cast<size_t>(chosen)};
}

}  // namespace plat::sdl
