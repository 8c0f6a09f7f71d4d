// A modal message box over the game's window: a title, a text and a row of
// buttons, blocking until one is chosen. Internal to the SDL backend.
//
// While the box is shown, SIGTERM, SIGINT or SIGHUP closes it and becomes the
// quit request, so the screen loop behind it ends the program the orderly way.
// SDL shows the box from a forked child on X11; that child never outlives
// the game, however the game ends, and ends itself only by _exit: signals
// and a lost display end it without the game's destructors or end hooks.
// On Windows the box is shown in the game's own process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace plat::sdl {

enum class BoxKind : uint8_t { Information, Warning, Error };

struct BoxButton {
    std::string label;
    bool onReturn = false;  // chosen by the Return key
    bool onEscape = false;  // chosen by the Escape key
};

struct BoxAnswer {
    enum class Outcome : uint8_t {
        Chosen,      // `button` is the index of the chosen button
        Dismissed,   // closed without a button, from the window's frame
        Terminated,  // a termination signal closed the box
        Failed,      // no box could be shown
    };
    Outcome outcome = Outcome::Failed;
    size_t button = 0;
};

// True only in the child that shows a box.
bool inBoxChild();

BoxAnswer showModalBox(BoxKind kind, std::string_view title, std::string_view text,
                       std::span<const BoxButton> buttons);

}  // namespace plat::sdl
