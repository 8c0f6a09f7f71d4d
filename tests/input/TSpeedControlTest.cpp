/*
 * Checks the clock that drives animations, together with the waiting times, random orders and user
 * input that belong to it. Start sets the origin, UpdateTime takes the current time, UpdateStates
 * turns the difference into seven channels, and GetValue bends one channel by a curve and applies
 * its sign. The calls build on each other in that order, and leaving one out keeps the older
 * values. Time and random numbers are scripted where exact results are expected.
 */
#include "input/TSpeedControl.h"

#include "support/Fixture.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace hl = plat::headless;
using plat::headless::input;

namespace {

constexpr float Eps = 1e-5f;

class TSpeedControlTest : public HeadlessTest {
protected:
    TSpeedControl sc;

    // Channels `elapsed` ms after Start, for the given period and delay.
    void at(int32_t elapsed, int32_t period, int32_t delay) {
        // The clock starts well above 0, so mixing up absolute and elapsed time would show.
        hl::clock() = 5000;
        sc.Start();
        hl::clock() = 5000 + elapsed;
        sc.UpdateTime();
        sc.UpdateStates(period, delay);
    }
    // Sets channel 0 by hand and skips the clock, so a curve can be tested at any point and with
    // either sign.
    float curveAt(uint8_t curve, float x, int32_t sign = 1) {
        sc.AbsState[0] = x;
        sc.Sign[0] = sign;
        return sc.GetValue(0, curve);
    }
};

TEST_F(TSpeedControlTest, ChannelsFromTheRealStartOn) {
    struct Case {
        int32_t elapsed, period, delay;
        std::array<float, 7> linear;  // channels 0..6 through curve 0
    };
    // After 650 ms at a period of 200, 3.25 periods have passed. Channel 0 stays at 1 after the
    // first period. The sawtooth in channels 1 and 4 shows the remainder 0.25. The triangle in 2
    // and 5 is falling in an odd period, so 1 - 0.25 = 0.75. Channels 3 and 6 are the same
    // triangle with its sign changed every two periods, here -0.75.
    const Case cases[] = {
        {0, 200, 0, {0, 0, 0, 0, 0, 0, 0}},
        {100, 200, 0, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}},
        {200, 200, 0, {1, 0, 1, 1, 0, 1, 1}},
        {250, 200, 0, {1, 0.25f, 0.75f, 0.75f, 0.25f, 0.75f, 0.75f}},
        {500, 200, 0, {1, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f}},
        {650, 200, 0, {1, 0.25f, 0.75f, -0.75f, 0.25f, 0.75f, -0.75f}},
        {800, 200, 0, {1, 0, 0, 0, 0, 0, 0}},
        {100000, 200, 0, {1, 0, 0, 0, 0, 0, 0}},
        {1350, 100, 1000, {1, 0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f}},
    };
    for (const auto& c : cases) {
        at(c.elapsed, c.period, c.delay);
        for (uint8_t ch = 0; ch < 7; ++ch) {
            EXPECT_NEAR(sc.GetValue(ch, 0), c.linear[ch], Eps)
                << "channel " << int{ch} << " at " << c.elapsed << " ms, period " << c.period;
        }
    }
}

TEST_F(TSpeedControlTest, ChannelsBeforeTheRealStart) {
    // The real start is 200 ms away, which is -200 / 500 = -0.4 periods. Channels 0 to 3 wait at
    // 0, while 4 to 6 already move: the sawtooth reads 1 - 0.4 = 0.6 and the triangles 0.4 and
    // -0.4.
    at(300, 500, 500);
    EXPECT_EQ(sc.Repetitions, 0);
    EXPECT_NEAR(sc.GeneralState, -0.4f, Eps);
    EXPECT_EQ(sc.RealStartPoint, 5500);
    const std::array<float, 7> expected = {0, 0, 0, 0, 0.6f, 0.4f, -0.4f};
    for (uint8_t ch = 0; ch < 7; ++ch) EXPECT_NEAR(sc.GetValue(ch, 0), expected[ch], Eps) << int{ch};

    // Whole periods before the real start: the early sawtooth reads 1, not 0.
    for (int32_t periods : {1, 2, 3}) {
        at(1000 - periods * 100, 100, 1000);
        EXPECT_EQ(sc.Repetitions, -periods);
        EXPECT_NEAR(sc.GetValue(4, 0), 1.0f, Eps) << periods << " periods before";
    }
}

TEST_F(TSpeedControlTest, EarlyTrianglesAreSymmetricAboutTheRealStart) {
    // Channel 5 mirrors, channel 6 is point-symmetric, channel 4 continues the sawtooth.
    for (int32_t tau = 0; tau <= 420; tau += 7) {
        at(1000 + tau, 100, 1000);
        // The values are stored first, because the second call of at overwrites the channels.
        const float after5 = sc.GetValue(5, 0), after6 = sc.GetValue(6, 0), after4 = sc.GetValue(4, 0);
        at(1000 - tau, 100, 1000);
        EXPECT_NEAR(sc.GetValue(5, 0), after5, Eps) << tau;
        EXPECT_NEAR(sc.GetValue(6, 0), -after6, Eps) << tau;
        // 30 ms after the start the sawtooth reads 0.3 and 30 ms before it 0.7. The sum is a whole
        // number when the sawtooth runs on through the start.
        EXPECT_NEAR(std::fmod(sc.GetValue(4, 0) + after4, 1.0f), 0.0f, Eps) << tau;
    }
    // No jump through the start: one millisecond either side is near 0.
    for (int32_t elapsed : {999, 1001}) {
        at(elapsed, 1000, 1000);
        EXPECT_LE(std::fabs(sc.GetValue(5, 0)), 0.0011f);
        EXPECT_LE(std::fabs(sc.GetValue(6, 0)), 0.0011f);
    }
}

TEST_F(TSpeedControlTest, UpdateStatesWorksFromTheLastNowOnly) {
    hl::clock() = 1000;
    sc.Start();
    hl::clock() = 1100;
    sc.UpdateTime();
    sc.UpdateStates(200, 0);
    EXPECT_NEAR(sc.GetValue(0, 0), 0.5f, Eps);
    hl::clock() = 5000;
    sc.UpdateStates(200, 0);  // no UpdateTime: still 100 ms in
    EXPECT_NEAR(sc.GetValue(0, 0), 0.5f, Eps);
    sc.Start();  // moves the origin past Now: the old Now is before the new start
    EXPECT_NEAR(sc.GetValue(0, 0), 0.5f, Eps) << "Start leaves the channels alone";
    // The origin is now 5000 and the stored time still 1100. The negative difference counts as 0,
    // so a restart without UpdateTime shows the beginning and no early phase.
    sc.UpdateStates(200, 0);
    EXPECT_EQ(sc.GetValue(0, 0), 0.0f);
    EXPECT_EQ(sc.Duration, 0);
}

TEST_F(TSpeedControlTest, ANewObjectReadsZeroEverywhere) {
    for (int ch = 0; ch < 7; ++ch) {
        for (int curve = 0; curve < 256; ++curve) {
            // An assertion, so that a failure stops the test at once instead of repeating for up
            // to 1792 combinations.
            ASSERT_EQ(sc.GetValue(static_cast<uint8_t>(ch), static_cast<uint8_t>(curve)), 0.0f);
        }
    }
}

TEST_F(TSpeedControlTest, CurvesAtTheirLandmarks) {
    struct Case {
        uint8_t curve;
        float x;
        float expected;
        float tolerance;
    };
    // The rows pick points that tell the curves apart, such as 0.5 cubed = 0.125 for curve 3.
    // Several curves leave the range 0 to 1: curve 5 reaches about 1.103 and curve 6 dips to about
    // -0.088, so callers must not rely on that range. Curve 15 is a step at 0.5, and 16, 200 and
    // 255 behave like curve 0.
    const Case cases[] = {
        {0, 0.3f, 0.3f, Eps},      {1, 0.5f, 0.5f, Eps},       {1, 0.25f, 0.1464466f, Eps},
        {2, 0.5f, 0.6245f, 5e-4f}, {3, 0.5f, 0.125f, Eps},     {4, 0.5f, 0.96875f, Eps},
        {5, 0.775f, 1.103f, 2e-3f}, {6, 0.365f, -0.088f, 2e-3f}, {7, 0.645f, 1.099f, 2e-3f},
        {8, 0.25f, -0.124023f, Eps}, {9, 0.78f, 1.112f, 2e-3f},  {10, 0.2f, -0.100f, 2e-3f},
        {10, 0.8f, 1.100f, 2e-3f}, {11, 0.38f, 0.604f, 2e-3f}, {11, 0.62f, 0.396f, 2e-3f},
        {12, 0.1f, -0.084f, 2e-3f}, {12, 0.415f, 0.552f, 2e-3f}, {12, 0.585f, 0.448f, 2e-3f},
        {12, 0.9f, 1.084f, 2e-3f}, {13, 0.5f, 0.7071068f, Eps}, {14, 0.5f, 0.2928932f, Eps},
        {11, 1.0f, 0.99994f, 1e-5f}, {12, 1.0f, 0.99991f, 1e-5f},
        {15, 0.0f, 0.0f, 0},       {15, 0.49f, 0.0f, 0},       {15, 0.5f, 1.0f, 0},
        {15, 1.0f, 1.0f, 0},       {16, 0.3f, 0.3f, Eps},      {200, 0.7f, 0.7f, Eps},
        {255, 0.9f, 0.9f, Eps},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(curveAt(c.curve, c.x), c.expected, c.tolerance) << "curve " << int{c.curve} << " at " << c.x;
    }
    for (uint8_t curve = 0; curve <= 15; ++curve) {
        EXPECT_NEAR(curveAt(curve, 0.0f), 0.0f, 1e-6f) << int{curve};
        // The wider tolerance is needed for curves 11 and 12, which end at 0.99994 and 0.99991 and
        // not exactly at 1.
        EXPECT_NEAR(curveAt(curve, 1.0f), 1.0f, 1e-4f) << int{curve};
    }
}

TEST_F(TSpeedControlTest, TheChannelSignAppliesToEveryCurve) {
    // The sign is applied after the curve. Bending -0.5 itself would give other values for most of
    // the curves.
    EXPECT_NEAR(curveAt(3, 0.5f, -1), -0.125f, Eps);
    EXPECT_NEAR(curveAt(13, 0.5f, -1), -0.7071068f, Eps);
    EXPECT_EQ(curveAt(15, 0.5f, -1), -1.0f);
    EXPECT_EQ(curveAt(15, 1.0f, -1), -1.0f);
    EXPECT_EQ(curveAt(15, 0.49f, -1), 0.0f);
}

TEST_F(TSpeedControlTest, WaitingSequencesByMode) {
    struct Case {
        int32_t top, bottom, count;
        uint8_t mode;
        int32_t base;
        std::vector<int32_t> groups;
        std::vector<int32_t> expected;
    };
    // Mode 0 rises in steps of (top - bottom) / count from the base: 1000 / 4 = 250 gives 100,
    // 350, 600, 850, so the top itself is not reached. Mode 1 is the reverse, mode 3 rises towards
    // the middle and mode 2 falls towards it. Groups list the first member of each group, counted
    // from 1: with 1, 3 and 5 the six elements form three pairs and the step is 900 / 3 = 300.
    const Case cases[] = {
        {1000, 0, 4, 0, 100, {}, {100, 350, 600, 850}},
        {1000, 0, 4, 1, 100, {}, {850, 600, 350, 100}},
        {1000, 0, 4, 2, 100, {}, {1100, 100, 100, 1100}},
        {1000, 0, 4, 3, 100, {}, {100, 1100, 1100, 100}},
        {1000, 0, 5, 3, 0, {}, {0, 400, 800, 400, 0}},
        {1000, 0, 5, 2, 0, {}, {1000, 600, 200, 600, 1000}},
        {900, 0, 6, 0, 0, {1, 3, 5}, {0, 0, 300, 300, 600, 600}},
        {900, 0, 6, 1, 0, {1, 3, 5}, {600, 600, 300, 300, 0, 0}},
        {0, 1000, 4, 0, 0, {}, {0, -250, -500, -750}},  // a negative span truncates toward zero
        {1000, 0, 3, 0, 0, {}, {0, 333, 666}},
        {1000, 0, 4, 0, 0, {3}, {0, 0, 0, 0}},  // before the first start: group 0
        {1000, 0, 0, 0, 0, {}, {}},
        {1000, 0, 0, 2, 0, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(sc.CreateWaitingSequence(c.top, c.bottom, c.count, c.mode, c.base, c.groups), c.expected)
            << "mode " << int{c.mode} << ", count " << c.count;
    }
}

TEST_F(TSpeedControlTest, RandomOrderModeShufflesTheRisingSteps) {
    bool someOrderDiffers = false;
    for (int run = 0; run < 20; ++run) {
        auto v = sc.CreateWaitingSequence(1000, 0, 5, 4, 100, {});
        // One run may give the rising order by chance, so a single different order among the
        // twenty is enough.
        someOrderDiffers |= v != std::vector<int32_t>{100, 300, 500, 700, 900};
        // Sorting shows that the shuffle keeps the five values and neither loses nor repeats one.
        std::sort(v.begin(), v.end());
        EXPECT_EQ(v, (std::vector<int32_t>{100, 300, 500, 700, 900}));
    }
    EXPECT_TRUE(someOrderDiffers);
    // With groups, each group's members share the group's step.
    const auto grouped = sc.CreateWaitingSequence(900, 0, 6, 4, 0, {1, 3, 5});
    EXPECT_EQ(grouped[0], grouped[1]);
    EXPECT_EQ(grouped[2], grouped[3]);
    EXPECT_EQ(grouped[4], grouped[5]);
}

TEST_F(TSpeedControlTest, RandomModesDrawPerElementOrPerGroup) {
    plat::headless::scriptRandomInts({10, 20, 30, 40});
    EXPECT_EQ(sc.CreateWaitingSequence(100, 0, 4, 5, 1000, {}), (std::vector<int32_t>{1010, 1020, 1030, 1040}));
    plat::headless::scriptRandomInts({7, 8, 9});
    // One number is drawn per group and not per element. The groups start at 1, 4 and 6, so 7
    // serves three elements, 8 two and 9 one.
    EXPECT_EQ(sc.CreateWaitingSequence(100, 0, 6, 9, 0, {1, 4, 6}), (std::vector<int32_t>{7, 7, 7, 8, 8, 9}));
    // Mode 5 and the higher numbers tried here draw at random. The range runs from -50 to 0,
    // upside down in its arguments, and the base of 10 moves it to -40 to 10.
    for (uint8_t mode : {5, 77, 255}) {
        for (const int32_t v : sc.CreateWaitingSequence(-50, 0, 40, mode, 10, {})) {
            EXPECT_GE(v, -40);
            EXPECT_LE(v, 10);
        }
    }
}

TEST_F(TSpeedControlTest, PermutationMovesTheDrawnElementToTheBack) {
    // Counts below 1 still give one element, so the result is not empty and the first entry can be
    // read.
    EXPECT_EQ(CreatePermutation(0, 1.0f), std::vector<int32_t>{0});
    EXPECT_EQ(CreatePermutation(-3, 1.0f), std::vector<int32_t>{0});
    EXPECT_EQ(CreatePermutation(1, 1.0f), std::vector<int32_t>{0});
    plat::headless::scriptRandomReals({0.0f, 0.0f});
    EXPECT_EQ(CreatePermutation(3, 1.0f), (std::vector<int32_t>{2, 1, 0}));
    plat::headless::scriptRandomReals({0.99f, 0.99f});  // j = k: nothing moves
    EXPECT_EQ(CreatePermutation(3, 1.0f), (std::vector<int32_t>{0, 1, 2}));
    plat::headless::scriptRandomReals({0.5f, 0.5f, 0.5f});  // j = 2, 1, 1
    // The first j is 0.5 * 4 = 2: taking 2 out and putting it last gives 0, 1, 3, 2. Then 0.5 * 3
    // is cut to 1, and moving 1 behind 3 gives 0, 3, 1, 2. The last draw leaves it so. The
    // elements behind the gap move up, and a plain swap would give other orders.
    EXPECT_EQ(CreatePermutation(4, 1.0f), (std::vector<int32_t>{0, 3, 1, 2}));
    plat::headless::scriptRandomReals({0.25f});  // exponent 2: u² = 1/16, so j = 0
    EXPECT_EQ(CreatePermutation(2, 2.0f), (std::vector<int32_t>{1, 0}));
}

TEST_F(TSpeedControlTest, PermutationWithExponentOneIsUniform) {
    std::map<std::vector<int32_t>, int> seen;
    constexpr int Runs = 6000;
    for (int i = 0; i < Runs; ++i) ++seen[CreatePermutation(3, 1.0f)];
    ASSERT_EQ(seen.size(), 6u);
    for (const auto& [order, n] : seen) {
        // The six orders should each come up about 1000 times. Chance accounts for a deviation of
        // roughly 29, so 150 leaves a wide margin.
        EXPECT_NEAR(n, Runs / 6, 150);
    }
}

TEST_F(TSpeedControlTest, UserControlPrefersKeysInListOrder) {
    using namespace plat::key;
    input().keys = {Space};
    input().buttons = {1};
    EXPECT_EQ(sc.GetUserControl(), 0) << "no lists before SetUserControl";

    // Empty lists stand for the defaults and do not switch the control off.
    sc.SetUserControl({}, {});
    EXPECT_EQ(sc.ControlKeys, (std::vector<int32_t>{32, 13, 39, 40}));
    EXPECT_EQ(sc.ControlMouseKeys, (std::vector<int32_t>{1, 2}));
    struct Case {
        std::set<int32_t> keys, buttons;
        int32_t expected;
    };
    // The order of the list decides, so Enter (13) comes before Down (40). Left is not in the
    // list, and the right button answers in its place. Keys are searched before buttons, which is
    // why Space wins over button 1.
    const Case defaults[] = {{{Space}, {1}, 32}, {{Down, Enter}, {}, 13}, {{Left}, {2}, 2},
                             {{}, {1, 2}, 1},    {{Escape}, {3}, 0},     {{Right}, {}, 39}};
    for (const auto& c : defaults) {
        input().keys = c.keys;
        input().buttons = c.buttons;
        EXPECT_EQ(sc.GetUserControl(), c.expected);
    }
    // Own lists replace the defaults completely. Space no longer counts afterwards, and button 3
    // is found before 2 because it stands first.
    sc.SetUserControl({Escape, Left}, {3, 2});
    input().keys = {Left, Escape, Space};
    EXPECT_EQ(sc.GetUserControl(), Escape);
    input().keys = {Space};
    input().buttons = {1, 2, 3};
    EXPECT_EQ(sc.GetUserControl(), 3);
}

}  // namespace
