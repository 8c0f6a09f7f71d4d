// A message for the player in a box with one button.
#include "platform/sdl/SdlModalBox.h"

#include <array>
#include <cstdio>
#include <string>

namespace plat {

void tellPlayer(std::string_view title, std::string_view text, std::string_view ok) {
    // Return and Escape both close the box.
    const std::array<sdl::BoxButton, 1> buttons{{{std::string(ok), true, true}}};
    const sdl::BoxAnswer answer = sdl::showModalBox(sdl::BoxKind::Information, title, text, buttons);
    // Failing a box, the text goes to standard error so it is not lost.
    if (answer.outcome == sdl::BoxAnswer::Outcome::Failed) {
        std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(title.size()), title.data(),
                     static_cast<int>(text.size()), text.data());
    }
}

}  // namespace plat
