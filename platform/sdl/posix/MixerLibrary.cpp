#include "platform/sdl/SdlState.h"

namespace plat::sdl {

// The run-time name the distribution's package installs.
const char* mixerLibraryName() { return "libSDL2_mixer-2.0.so.0"; }

}  // namespace plat::sdl
