#include "platform/sdl/WheelSteps.h"

#include <gtest/gtest.h>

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
        ASSERT_EQ(c.events.size(), c.steps.size()) << c.what;
        for (size_t i = 0; i < c.events.size(); ++i)
            EXPECT_EQ(wheel.add(c.events[i].amount, c.events[i].flipped), c.steps[i]) << c.what << ", event " << i;
    }
}
