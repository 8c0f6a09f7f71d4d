// glibc hands a block as large as a decoded picture out by mmap and gives it
// back to the system when it is freed, so each texture the renderer makes is
// faulted in page by page afresh, and every unmap stops all the renderer's
// threads to flush their address tables. While the first frames load, one
// heap for all threads keeps freed blocks faulted in for the next picture or
// texture to take, and once the pictures asked for are decoded, the decoder
// that finished last faults in, at the heap's top, room for their textures
// while the window is still being made; afterwards memory goes back as usual.
#include "platform/sdl/SdlState.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <unistd.h>
#include <vector>

namespace plat::sdl {

namespace {

std::atomic<bool> holding = false;
std::atomic<int32_t> decoding = 0;
std::atomic<size_t> textureBytes = 0;
constexpr int GlibcDefaultThreshold = 128 * 1024;  // glibc's own mmap and trim thresholds
// Below glibc's largest block from the heap, which we set: a block that
// large would be mapped apart and given back at once.
constexpr size_t HeapBlockLimit = 32 * 1024 * 1024;
constexpr size_t WarmBlock = 4 * 1024 * 1024;

// Blocks taken one after the other from the heap's top, touched, then freed
// together: they join the top again, faulted in. A little more than the
// pixels, for the renderer's padding of its textures.
void warmHeap(size_t bytes) {
    const size_t wanted = bytes + bytes / 32;
    std::vector<void*> blocks;
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    for (size_t done = 0; done < wanted;) {
        const size_t size = std::min(WarmBlock, wanted - done);
        auto* block = static_cast<volatile unsigned char*>(std::malloc(size));
        if (block == nullptr) break;
        for (size_t i = 0; i < size; i += page) block[i] = 0;
        blocks.push_back(const_cast<unsigned char*>(block));
        done += size;
    }
    for (auto it = blocks.rbegin(); it != blocks.rend(); ++it) std::free(*it);
}

}  // namespace

void holdFreedMemory() {
#ifdef __GLIBC__
    if (holding) return;
    holding = true;
    mallopt(M_ARENA_MAX, 1);  // the decoders' frees reach the thread that uploads
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(HeapBlockLimit));
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024 * 1024);
#endif
}

void releaseFreedMemory() {
#ifdef __GLIBC__
    if (holding) {
        holding = false;
        mallopt(M_MMAP_THRESHOLD, GlibcDefaultThreshold);
        mallopt(M_TRIM_THRESHOLD, GlibcDefaultThreshold);
    }
    malloc_trim(0);
#endif
}

void pictureDecodeStarts() { ++decoding; }

void pictureDecoded(size_t bytes) {
    textureBytes += bytes;
    if (--decoding > 0) return;
    const size_t total = textureBytes.exchange(0);
#ifdef __GLIBC__
    if (holding && total > 0) warmHeap(total);
#endif
}

void pictureMemoryFreed() {
#ifdef __GLIBC__
    if (!holding) malloc_trim(0);
#endif
}

}  // namespace plat::sdl
