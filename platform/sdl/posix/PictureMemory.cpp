// glibc hands a block as large as a decoded picture out by mmap and gives it
// back to the system when it is freed, so each texture the renderer makes is
// faulted in page by page afresh, and every unmap stops all the renderer's
// threads to flush their address tables. While the first frames load, one
// heap for all threads keeps freed blocks faulted in for the next picture or
// texture to take; afterwards freed memory goes back as usual.
#include "platform/sdl/SdlState.h"

#include <malloc.h>

namespace plat::sdl {

namespace {
bool holding = false;
constexpr int GlibcTrimDefault = 128 * 1024;
}  // namespace

void holdFreedMemory() {
#ifdef __GLIBC__
    if (holding) return;
    holding = true;
    mallopt(M_ARENA_MAX, 1);                 // the decoders' frees reach the thread that uploads
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);  // glibc's largest: a 4K picture stays in the heap
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
#endif
}

void releaseFreedMemory() {
#ifdef __GLIBC__
    if (holding) {
        holding = false;
        mallopt(M_MMAP_THRESHOLD, GlibcTrimDefault);
        mallopt(M_TRIM_THRESHOLD, GlibcTrimDefault);
    }
    malloc_trim(0);
#endif
}

void pictureMemoryFreed() {
#ifdef __GLIBC__
    if (!holding) malloc_trim(0);
#endif
}

}  // namespace plat::sdl
