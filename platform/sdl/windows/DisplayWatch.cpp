// Windows has neither a display connection to lose nor hang-up signals: the
// end of the session arrives as a close request through SDL's event queue.
#include "platform/sdl/SdlState.h"

namespace plat::sdl {

void watchDisplay() {}

bool takeHangUp() { return false; }

}  // namespace plat::sdl
