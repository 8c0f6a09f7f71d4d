/*
 * Checks how wheel motion, which may come in fractions, is turned into whole steps. Each add call
 * takes one event and returns the steps completed by it, and the remainder stays in the object for
 * the next event, so every sequence here starts with a fresh WheelSteps. A table covers typical
 * sequences, a loop covers many fraction sizes and a last table covers extreme values.
 */
#include "platform/sdl/WheelSteps.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using plat::sdl::WheelSteps;

namespace {

struct Motion {
    float amount;
    bool flipped;
};

struct Case {
    const char* what;
    std::vector<Motion> events;
    std::vector<int32_t> steps;  // per event
};

}  // namespace

TEST(WheelSteps, CountsWholeStepsFromTheAccumulatedMotion) {
    // In the fast flick, 2.5 gives 2 steps and leaves 0.5, which the next 0.5 completes. On
    // turning back the rest is dropped: if 0.75 were kept, two events of -0.5 would only reach
    // -0.25 and give no step.
    const std::vector<Case> cases{
        {"plain click up", {{1.0f, false}}, {1}},
        {"plain click down", {{-1.0f, false}}, {-1}},
        {"flipped click up", {{1.0f, true}}, {-1}},
        {"flipped click down", {{-1.0f, true}}, {1}},
        {"clicks in a row", {{1.0f, false}, {1.0f, false}, {-1.0f, false}}, {1, 1, -1}},
        {"a notch in quarters", {{0.25f, false}, {0.25f, false}, {0.25f, false}, {0.25f, false}}, {0, 0, 0, 1}},
        {"a flipped notch in quarters", {{-0.25f, true}, {-0.25f, true}, {-0.25f, true}, {-0.25f, true}},
         {0, 0, 0, 1}},
        {"a fast flick", {{2.5f, false}, {0.5f, false}}, {2, 1}},
        {"thirds", {{1.0f / 3, false}, {1.0f / 3, false}, {1.0f / 3, false}}, {0, 0, 1}},
        {"tenths", std::vector<Motion>(10, {0.1f, false}), {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"turning back starts afresh", {{0.75f, false}, {-0.5f, false}, {-0.5f, false}}, {0, 0, -1}},
        {"a sideways scroll moves nothing", {{0.0f, false}}, {0}},
    };
    for (const auto& c : cases) {
        WheelSteps wheel;
        // The loop indexes steps by event, so a row of unequal lengths must stop here.
        ASSERT_EQ(c.events.size(), c.steps.size()) << c.what;
        for (size_t i = 0; i < c.events.size(); ++i)
            EXPECT_EQ(wheel.add(c.events[i].amount, c.events[i].flipped), c.steps[i]) << c.what << ", event " << i;
    }
}

// A notch in n equal fractions: float(1/n) rounds down for many n, so the
// plain sum falls just short of a step.
TEST(WheelSteps, ANotchInEqualFractionsIsOneStep) {
    for (int n = 1; n <= 240; ++n) {
        for (const bool flipped : {false, true}) {
            // The sign and the flip cancel out, so both rounds expect the same upward step.
            const float part = (flipped ? -1.0f : 1.0f) / static_cast<float>(n);
            WheelSteps wheel;
            int32_t total = 0;
            for (int i = 0; i < n; ++i) {
                const int32_t steps = wheel.add(part, flipped);
                // The step must come with the last fraction, neither early through a generous
                // tolerance nor late through rounding.
                EXPECT_EQ(steps, i == n - 1 ? 1 : 0) << n << " fractions, event " << i << (flipped ? ", flipped" : "");
                total += steps;
            }
            // and straight back: the notch down is not lost to the rest of the one up
            for (int i = 0; i < n; ++i) total += wheel.add(-part, flipped);
            // The way up gave one step, so zero means that the way down gave exactly one as well.
            EXPECT_EQ(total, 0) << n << " fractions up and down" << (flipped ? ", flipped" : "");
        }
    }
}

TEST(WheelSteps, IgnoresMotionThatIsNoNumberAndClampsHugeMotion) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto most = static_cast<int32_t>(WheelSteps::MaxStepsPerEvent);
    // NaN and infinity count as no motion and leave the rest alone, so 0.5 and 0.5 around a NaN
    // still make a step. 3e9 is beyond the int32_t range and is cut to the maximum; the excess is
    // not carried over, as the following click gives just 1.
    const std::vector<Case> cases{
        {"NaN", {{nan, false}}, {0}},
        {"infinity up", {{inf, false}}, {0}},
        {"infinity down", {{-inf, false}}, {0}},
        {"NaN inside a notch keeps its rest", {{0.5f, false}, {nan, false}, {0.5f, false}}, {0, 0, 1}},
        {"3e9 up", {{3e9f, false}, {1.0f, false}}, {most, 1}},
        {"3e9 down", {{-3e9f, false}}, {-most}},
        {"3e9 flipped", {{3e9f, true}}, {-most}},
    };
    for (const auto& c : cases) {
        WheelSteps wheel;
        for (size_t i = 0; i < c.events.size(); ++i)
            EXPECT_EQ(wheel.add(c.events[i].amount, c.events[i].flipped), c.steps[i]) << c.what << ", event " << i;
    }
}
