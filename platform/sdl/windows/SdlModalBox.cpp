// On Windows SDL shows the box in this process, modal to the game's window:
// no child, nothing to guard against. A close request from outside reaches
// the window's queue and is read once the box is gone.
#include "platform/sdl/SdlModalBox.h"

#include "platform/sdl/SdlState.h"

#include <string>
#include <vector>

namespace plat::sdl {

namespace {

uint32_t kindFlag(BoxKind kind) {
    switch (kind) {
        case BoxKind::Warning: return SDL_MESSAGEBOX_WARNING;
        case BoxKind::Error: return SDL_MESSAGEBOX_ERROR;
        default: return SDL_MESSAGEBOX_INFORMATION;
    }
}

}  // namespace

bool inBoxChild() { return false; }

BoxAnswer showModalBox(BoxKind kind, std::string_view title, std::string_view text,
                       std::span<const BoxButton> buttons) {
    std::vector<SDL_MessageBoxButtonData> data;
    for (size_t i = 0; i < buttons.size(); ++i) {
        uint32_t flags = 0;
        if (buttons[i].onReturn) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        if (buttons[i].onEscape) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        data.push_back({flags, static_cast<int>(i), buttons[i].label.c_str()});
    }
    const std::string titleText(title);
    const std::string bodyText(text);
    // SDL lays the buttons out right to left on Windows unless told.
    const SDL_MessageBoxData box{kindFlag(kind) | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT, backend().window, titleText.c_str(), bodyText.c_str(),
                                 static_cast<int>(data.size()), data.data(), nullptr};
    int chosen = -1;
    if (SDL_ShowMessageBox(&box, &chosen) != 0) return {BoxAnswer::Outcome::Failed};
    if (chosen < 0 || static_cast<size_t>(chosen) >= buttons.size()) return {BoxAnswer::Outcome::Dismissed};
    return {BoxAnswer::Outcome::Chosen, static_cast<size_t>(chosen)};
}

}  // namespace plat::sdl
