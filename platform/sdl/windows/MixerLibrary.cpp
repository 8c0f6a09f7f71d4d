#include "platform/sdl/SdlState.h"

namespace plat::sdl {

// Shipped beside the program, where Windows looks first.
const char* mixerLibraryName() { return "SDL2_mixer.dll"; }

}  // namespace plat::sdl
