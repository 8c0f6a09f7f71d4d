/*
 * Feeds made-up microsecond times to a frame schedule and checks the time at which it lets each
 * frame be shown. The first call anchors the schedule; later ticks are counted from that anchor
 * unless the caller falls too far behind.
 */
#include "platform/sdl/FrameSchedule.h"

#include <gtest/gtest.h>

#include <vector>

using plat::sdl::FrameSchedule;

namespace {
constexpr int64_t Ms = 1000;  // the schedule counts microseconds
}

TEST(FrameSchedule, AnEagerCallerGetsSixtyTicksPerSecondInStepsOf16Or17Ms) {
    FrameSchedule schedule;
    const int64_t start = 5'000'123;
    EXPECT_EQ(schedule.due(start), start);
    int64_t previous = start;
    std::vector<int64_t> ticks;
    for (int frame = 1; frame <= 180; ++frame) {
        const int64_t due = schedule.due(previous);  // asks as soon as the last present is done
        const int64_t step = due - previous;
        EXPECT_TRUE(step == 16 * Ms || step == 17 * Ms) << "frame " << frame << " step " << step;
        ticks.push_back(due);
        previous = due;
    }
    // Neither step length divides a second evenly, so the mix must: 20 steps of 16 ms and 40 of 17
    // ms make 1000 ms, without drift.
    EXPECT_EQ(ticks[59], start + 1000 * Ms);
    EXPECT_EQ(ticks[119], start + 2000 * Ms);
    EXPECT_EQ(ticks[179], start + 3000 * Ms);
}

TEST(FrameSchedule, ALittleLateCallerPresentsAtOnceAndKeepsThePace) {
    FrameSchedule schedule;
    schedule.due(0);
    EXPECT_EQ(schedule.due(16 * Ms + 9 * Ms), 25 * Ms);  // tick 1 was at 16 ms
    EXPECT_EQ(schedule.due(26 * Ms), 33 * Ms);           // tick 2 still at 33 ms
}

TEST(FrameSchedule, ACallerBehindByMoreThanAFrameIsReanchoredInsteadOfBursting) {
    FrameSchedule schedule;
    schedule.due(0);
    const int64_t late = 16 * Ms + 300 * Ms;  // a 300 ms stall, e.g. loading
    EXPECT_EQ(schedule.due(late), late);
    // Ticks now count from the late call: 16 and 33 ms after it.
    EXPECT_EQ(schedule.due(late + 1 * Ms), late + 16 * Ms);
    EXPECT_EQ(schedule.due(late + 16 * Ms), late + 33 * Ms);
}
