// A message for the player in a box with one button.
#include "platform/sdl/SdlState.h"

#include <cstdio>

namespace plat {

void tellPlayer(std::string_view title, std::string_view text) {
    const std::string heading(title);
    const std::string message(text);
    // Without a window SDL still shows the box on its own; failing that, the
    // text goes to standard error so it is not lost.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, heading.c_str(), message.c_str(),
                                 sdl::backend().window) != 0) {
        std::fprintf(stderr, "%s: %s\n", heading.c_str(), message.c_str());
    }
}

}  // namespace plat
