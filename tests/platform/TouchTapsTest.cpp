/*
 * Checks which finger gestures become a turn and at which frame's end it is handed out. Each test
 * feeds a TouchTaps down, move and up events carrying a finger number, a time and a position, then
 * polls endFrame, which returns the steps due: 1, -1 or 0. A turn is held back for DelayFrames
 * frame ends after the lift.
 */
#include "platform/sdl/TouchTaps.h"

#include <gtest/gtest.h>

#include <functional>

using plat::sdl::TouchTaps;

namespace {

// The frame (counted from 1) whose end brings the steps, and the steps; 0, 0
// for none within twice the delay.
std::pair<int32_t, int32_t> stepsOf(TouchTaps& taps) {
    for (int32_t frame = 1; frame <= 2 * TouchTaps::DelayFrames; ++frame) {
        if (const int32_t steps = taps.endFrame(); steps != 0) return {frame, steps};
    }
    return {0, 0};
}

}  // namespace

TEST(TouchTaps, AFingerLiftedWhereItLandedTurnsOnceTheClickIsOver) {
    struct Case {
        const char* what;
        std::function<void(TouchTaps&)> fingers;
        std::pair<int32_t, int32_t> expected;
    };
    // The drag ends where it began, so start and end alone would pass it as a tap: the stray to
    // 140 has to be remembered. A wobble of 10 and 8 still counts as a tap.
    const Case cases[] = {
        {"tap", [](TouchTaps& t) { t.down(1, 1000, 100, 100); t.up(1, 1120); },
         {TouchTaps::DelayFrames, 1}},
        {"tap with a wobble", [](TouchTaps& t) { t.down(1, 1000, 100, 100); t.move(1, 110, 108); t.up(1, 1100); },
         {TouchTaps::DelayFrames, 1}},
        {"long press turns the other way", [](TouchTaps& t) { t.down(1, 1000, 100, 100); t.up(1, 1600); },
         {TouchTaps::DelayFrames, -1}},
        {"a drag turns nothing", [](TouchTaps& t) { t.down(1, 1000, 100, 100); t.move(1, 140, 100); t.move(1, 100, 100); t.up(1, 1100); },
         {0, 0}},
        {"two fingers turn nothing", [](TouchTaps& t) { t.down(1, 1000, 100, 100); t.down(2, 1010, 300, 300); t.up(2, 1050); t.up(1, 1100); },
         {0, 0}},
        {"a lift never seen landing", [](TouchTaps& t) { t.up(4, 1100); }, {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TouchTaps taps;
        c.fingers(taps);
        EXPECT_EQ(stepsOf(taps), c.expected);
    }
}

TEST(TouchTaps, EachTapOfTwoInARowTurns) {
    TouchTaps taps;
    taps.down(1, 1000, 50, 50);
    taps.up(1, 1080);
    EXPECT_EQ(taps.endFrame(), 0);
    taps.down(2, 1200, 50, 50);  // SDL may number the next touch anew
    taps.up(2, 1280);
    // Frame 1 ended between the two taps, so the count resumes at 2. The second tap's delay runs
    // from its own lift, one frame later.
    for (int32_t frame = 2; frame < TouchTaps::DelayFrames; ++frame) EXPECT_EQ(taps.endFrame(), 0);
    EXPECT_EQ(taps.endFrame(), 1) << "the first tap's turn";
    EXPECT_EQ(taps.endFrame(), 1) << "the second tap's, a frame later";
    EXPECT_EQ(taps.endFrame(), 0);
}
