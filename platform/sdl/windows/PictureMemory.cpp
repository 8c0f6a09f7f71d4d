// The Windows heap keeps no such habit worth steering: nothing to do.
#include "platform/sdl/SdlState.h"

namespace plat::sdl {

void holdFreedMemory() {}
void releaseFreedMemory() {}
void pictureDecodeStarts() {}
void pictureDecoded(size_t) {}
void pictureMemoryFreed() {}

}  // namespace plat::sdl
