// The message box on X11, drawn by the game itself in the child that shows
// it: SDL's own box answers only Return and Escape and shows no focus. Here
// the button Return stands for is marked with a second frame and has the
// focus at first; Tab, Shift+Tab and the arrows move the focus, shown as a
// ring in the highlight colour; Return and Space choose the focused button,
// Escape the one marked for it; a click chooses as ever. Internal to the SDL
// backend.
#pragma once

#include "platform/sdl/SdlModalBox.h"

#include <optional>
#include <span>
#include <string_view>

namespace plat::sdl {

// Shows the box over the X window `parent` (0 for none, then on the screen's
// middle) and waits for the answer: the chosen button's index, -1 when the
// box was closed from its frame, nullopt when no box could be shown (no
// display, no font). Call only in a child process: it sets the locale.
std::optional<int> showXModalBox(std::string_view title, std::string_view text,
                                 std::span<const BoxButton> buttons, unsigned long parent);

}  // namespace plat::sdl
