// The game's millisecond clock: one that counts the time the machine slept
// (SDL's ticks are not documented to), so the puzzle pauses on waking.
#include "platform/platform.h"
#include "platform/windows/WakingClock.h"

namespace plat {

int32_t clockMs() {
    // Truncated to 32 bits: wraps after 49 days, differences stay right.
    return static_cast<int32_t>(static_cast<uint32_t>(windows::wakingClockMs()));
}

}  // namespace plat
