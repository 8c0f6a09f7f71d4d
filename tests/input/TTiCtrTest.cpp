/*
 * Steps a timer through a fake clock and checks the progress it reports, raw and eased. The
 * fixture's at() starts the timer at a fixed time, moves the clock on and updates the timer; the
 * tests then read GetVal or the fields. The last test sends the same times through TSpeedControl
 * and expects equal values.
 */
#include "input/TTiCtr.h"

#include "input/TSpeedControl.h"
#include "support/Fixture.h"

namespace hl = plat::headless;

namespace {

class TTiCtrTest : public HeadlessTest {
protected:
    TTiCtr timer;

    // Start comes before the clock moves, since elapsed time counts from it, and UpTi before UpSt,
    // which works from the last reading taken. at(250, 1000) leaves a progress of 0.25.
    void at(int32_t elapsed, int32_t period) {
        hl::clock() = 7000;
        timer.Start();
        hl::clock() = 7000 + elapsed;
        timer.UpTi();
        timer.UpSt(period);
    }
};

TEST_F(TTiCtrTest, ANewTimerReadsZeroForEveryCurve) {
    for (int32_t curve = -3; curve < 40; ++curve) EXPECT_EQ(timer.GetVal(curve), 0.0f) << curve;
}

TEST_F(TTiCtrTest, OneShotRampThroughTheCurves) {
    at(250, 1000);
    EXPECT_FLOAT_EQ(timer.GetVal(0), 0.25f);
    // Curve 3 is the cube, 0.25^3; curve 1 is (1 - cos(45°)) / 2 and curve 13 is sin(22.5°).
    EXPECT_FLOAT_EQ(timer.GetVal(3), 0.015625f);
    EXPECT_NEAR(timer.GetVal(1), 0.1464466f, 1e-6f);
    EXPECT_NEAR(timer.GetVal(13), 0.3826834f, 1e-6f);
    // No step curve and no other specials: 15, negatives and large numbers are linear.
    for (int32_t curve : {15, 16, -1, 1000}) EXPECT_FLOAT_EQ(timer.GetVal(curve), 0.25f) << curve;
}

TEST_F(TTiCtrTest, HoldsOneAfterThePeriodWhileRepetitionsCount) {
    struct Case {
        int32_t elapsed;
        int32_t rep;
        float gs;
    };
    // Rep counts whole periods, 3500 / 1000 = 3, while GS stops at 1.
    const Case cases[] = {{0, 0, 0.0f}, {999, 0, 0.999f}, {1000, 1, 1.0f}, {1999, 1, 1.0f}, {3500, 3, 1.0f}};
    for (const auto& c : cases) {
        at(c.elapsed, 1000);
        EXPECT_EQ(timer.Rep, c.rep) << c.elapsed;
        EXPECT_FLOAT_EQ(timer.GS, c.gs) << c.elapsed;
        EXPECT_EQ(timer.Dur, c.elapsed);
        EXPECT_EQ(timer.ReStPo, timer.StTi);
    }
    at(3500, 1000);
    // These two curves end just short of one even at full progress.
    EXPECT_NEAR(timer.GetVal(11), 0.99994f, 1e-5f);
    EXPECT_NEAR(timer.GetVal(12), 0.99991f, 1e-5f);
    EXPECT_FLOAT_EQ(timer.GetVal(4), 1.0f);
}

TEST_F(TTiCtrTest, ARestartBeyondTheLastReadingGivesZero) {
    at(500, 1000);
    hl::clock() = 9000;
    timer.Start();
    EXPECT_FLOAT_EQ(timer.GS, 0.5f) << "Start keeps the old progress until UpSt";
    // The last reading is still 7500, before the new start at 9000, so the negative elapsed time
    // reads as zero.
    timer.UpSt(1000);
    EXPECT_EQ(timer.GS, 0.0f);
}

TEST_F(TTiCtrTest, CurvesMatchTheSpeedControlRamp) {
    // The butterflies and the dock must ease alike: same formulas on channel 0.
    for (int32_t elapsed = 0; elapsed <= 1000; elapsed += 37) {
        at(elapsed, 1000);
        TSpeedControl sc;
        hl::clock() = 7000;
        sc.Start();
        hl::clock() = 7000 + elapsed;
        sc.UpdateTime();
        sc.UpdateStates(1000, 0);
        for (int32_t curve = 0; curve <= 14; ++curve) {
            EXPECT_FLOAT_EQ(timer.GetVal(curve), sc.GetValue(0, static_cast<uint8_t>(curve))) << curve;
        }
    }
}

}  // namespace
