// The game's millisecond clock.
#include "platform/platform.h"

#include <SDL.h>

#include <ctime>

namespace plat {

int32_t clockMs() {
    // Truncated to 32 bits: wraps after 49 days, differences stay right.
#ifdef CLOCK_BOOTTIME
    // SDL's ticks stand still while the machine sleeps; this clock runs on,
    // so the game sees the gap and pauses the puzzle when it wakes.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const auto ms = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1'000'000u;
    return static_cast<int32_t>(static_cast<uint32_t>(ms));
#else
    return static_cast<int32_t>(static_cast<uint32_t>(SDL_GetTicks64()));
#endif
}

}  // namespace plat
