// A page's heap only grows: nothing to steer.
#include "platform/sdl/SdlState.h"

namespace plat::sdl {

void holdFreedMemory() {}
void releaseFreedMemory() {}
void pictureDecodeStarts() {}
void pictureDecoded(size_t) {}
void pictureMemoryFreed() {}

}  // namespace plat::sdl
