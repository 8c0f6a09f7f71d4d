// The clock the Windows game runs on, under the real system (Wine in CI).
#include "platform/windows/WakingClock.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

// The tick count is documented to count from the system's start with the
// time asleep included. A clock that left sleep out (the unbiased interrupt
// time, and perhaps SDL's performance counter) lags it by every second the
// machine ever slept, so the two agree only for a clock that counts sleep
// too; and the agreement also catches a wrong unit or origin. Wine cannot
// put the machine to sleep: there, this shows units and origin only.
TEST(WakingClock, CountsFromTheSystemsStartInMillisecondsAsTheTickCountDoes) {
    const uint64_t ticksBefore = GetTickCount64();
    const uint64_t before = plat::windows::wakingClockMs();
    Sleep(300);
    const uint64_t after = plat::windows::wakingClockMs();
    const uint64_t ticksAfter = GetTickCount64();
    // One timer tick (15.6 ms) of slack each way, and some for a busy machine.
    EXPECT_LE(before, ticksBefore + 40);
    EXPECT_GE(before + 40, ticksBefore);
    EXPECT_LE(after, ticksAfter + 40);
    EXPECT_GE(after + 40, ticksAfter);
    EXPECT_GE(after - before, 280u);
    EXPECT_LT(after - before, 5000u);
}

}  // namespace
