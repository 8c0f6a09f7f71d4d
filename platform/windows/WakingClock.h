// A millisecond clock that runs on while the machine sleeps or hibernates,
// so a puzzle left running sees the gap when the machine wakes and pauses.
#pragma once

#include <cstdint>

namespace plat::windows {
// Milliseconds since the system started, the time asleep included: the
// interrupt time (precise, Windows 10 on), else the tick count (Vista on,
// in steps of the timer tick, about 16 ms).
uint64_t wakingClockMs();
}  // namespace plat::windows
