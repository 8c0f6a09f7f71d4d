// SDL's description of a message box, holding the texts and buttons it points
// into, so it stays valid for as long as the box is shown. Shared by the
// POSIX box (shown from a child) and the Windows one (shown in place).
#pragma once

#include "platform/sdl/SdlModalBox.h"

#include <SDL.h>

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat::sdl {

class SdlBoxData {
public:
    SdlBoxData(BoxKind kind, std::string_view title, std::string_view text, std::span<const BoxButton> buttons,
               SDL_Window* parent, uint32_t extraFlags = 0)
        : title_(title), text_(text) {
        for (size_t i = 0; i < buttons.size(); ++i) {
            uint32_t flags = 0;
            if (buttons[i].onReturn) flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
            if (buttons[i].onEscape) flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
            buttons_.push_back({flags, static_cast<int>(i), buttons[i].label.c_str()});
        }
        box_ = {kindFlag(kind) | extraFlags, parent, title_.c_str(), text_.c_str(), static_cast<int>(buttons_.size()),
                buttons_.data(), nullptr};
    }
    SdlBoxData(const SdlBoxData&) = delete;  // box_ points into this object
    SdlBoxData& operator=(const SdlBoxData&) = delete;

    const SDL_MessageBoxData* box() const { return &box_; }

private:
    static uint32_t kindFlag(BoxKind kind) {
        switch (kind) {
            case BoxKind::Warning: return SDL_MESSAGEBOX_WARNING;
            case BoxKind::Error: return SDL_MESSAGEBOX_ERROR;
            default: return SDL_MESSAGEBOX_INFORMATION;
        }
    }

    std::string title_, text_;
    std::vector<SDL_MessageBoxButtonData> buttons_;
    SDL_MessageBoxData box_{};
};

}  // namespace plat::sdl
