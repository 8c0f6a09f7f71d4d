// A page has no display connection to lose and no hang-up signal.
#include "platform/sdl/SdlState.h"

namespace plat::sdl {

void watchDisplay() {}

bool takeHangUp() { return false; }

}  // namespace plat::sdl
