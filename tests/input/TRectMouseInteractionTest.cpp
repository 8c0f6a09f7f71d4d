/*
 * Checks the state machine that follows the mouse over one rectangle. Each step writes the fields
 * of the shared Action object, calls update and compares the resulting state, which depends on the
 * state before as well as on the input. State 0 means not engaged, 1 hovering, 2 just pressed, 3
 * held and 4 released inside. Scripts are therefore read from left to right, and run starts each
 * one with a new rectangle.
 */
#include "input/TRectMouseInteraction.h"

#include "input/TAction.h"
#include "support/Fixture.h"

#include <string>
#include <vector>

namespace {

// The rectangle of every test: inside columns 11..29, rows 101..139.
constexpr int32_t L = 10, T = 100, W = 20, H = 40;
// The outside point differs in x alone: 5 lies left of the edge at 10, while row 120 is inside.
constexpr int32_t InX = 20, InY = 120, OutX = 5, OutY = 120;

struct Step {
    int32_t x, y;
    uint8_t key;      // Action.MouseKey
    int32_t wheel;    // Action.changed_Z
    uint8_t expected; // activ after the update
};

class TRectMouseInteractionTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // The area reads this global object in update, so it must exist before the first step is
        // fed.
        Action = std::make_shared<TAction>();
        area = TRectMouseInteraction::build(L, T, W, H);
    }
    // Writes the snapshot fields directly instead of calling Action's own update, so the headless
    // input plays no part. The return value is expected to be 0 in every state, and results are
    // read from the area's fields.
    void feed(const Step& s) {
        Action->X = s.x;
        Action->Y = s.y;
        Action->MouseKey = s.key;
        Action->changed_Z = s.wheel;
        EXPECT_EQ(area->update(), 0);
    }
    void run(const std::string& name, const std::vector<Step>& steps) {
        // A state left over from the script before would change the meaning of the first step.
        area = TRectMouseInteraction::build(L, T, W, H);
        for (size_t i = 0; i < steps.size(); ++i) {
            feed(steps[i]);
            EXPECT_EQ(area->activ, steps[i].expected) << name << ", step " << i;
        }
    }
    std::shared_ptr<TRectMouseInteraction> area;
};

TEST_F(TRectMouseInteractionTest, BuildSetsTheRectangleAndNothingElse) {
    EXPECT_EQ(area->Links, L);
    EXPECT_EQ(area->Oben, T);
    EXPECT_EQ(area->Breite, W);
    EXPECT_EQ(area->Tiefe, H);
    EXPECT_EQ(area->activ, 0);
    EXPECT_EQ(area->Touchposition, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(area->Moveposition, (std::array<int32_t, 2>{0, 0}));
    EXPECT_EQ(area->wheelactiv, 0);
    EXPECT_EQ(area->changed_Z, 0);
}

TEST_F(TRectMouseInteractionTest, EveryTransitionAndEdgeCase) {
    run("enter", {{InX, InY, 0, 0, 1}});
    run("leave", {{InX, InY, 0, 0, 1}, {OutX, OutY, 0, 0, 0}});
    // A button that is already down on entry keeps the state at 0. Hovering begins after the
    // release, so a drag from elsewhere cannot end as a click here.
    run("entering with a button held is no press",
        {{OutX, OutY, 1, 0, 0}, {InX, InY, 1, 0, 0}, {InX, InY, 1, 0, 0}, {InX, InY, 0, 0, 1}});
    // 2 and 4 last for one update each, so a caller that skips a frame misses the press or the
    // click.
    run("click: press then release in the next frame",
        {{InX, InY, 0, 0, 1}, {InX, InY, 1, 0, 2}, {InX, InY, 0, 0, 4}, {InX, InY, 0, 0, 1}});
    run("right button presses too", {{InX, InY, 0, 0, 1}, {InX, InY, 2, 0, 2}, {InX, InY, 0, 0, 4}});
    run("long hold", {{InX, InY, 0, 0, 1}, {InX, InY, 1, 0, 2}, {InX, InY, 1, 0, 3},
                      {InX, InY, 1, 0, 3}, {InX, InY, 0, 0, 4}, {OutX, OutY, 0, 0, 0}});
    run("released outside straight after the press",
        {{InX, InY, 0, 0, 1}, {InX, InY, 1, 0, 2}, {OutX, OutY, 0, 0, 0}});
    // Once pressed, the area holds on to the mouse outside its edges and stays at 3. The place of
    // the release decides: outside gives 0 with no 4, inside gives 4.
    run("dragged out and released outside",
        {{InX, InY, 0, 0, 1}, {InX, InY, 1, 0, 2}, {OutX, OutY, 1, 0, 3}, {OutX, OutY, 0, 0, 0}});
    run("dragged out and back in",
        {{InX, InY, 0, 0, 1}, {InX, InY, 1, 0, 2}, {OutX, OutY, 1, 0, 3}, {InX, InY, 1, 0, 3},
         {InX, InY, 0, 0, 4}});
    run("click ending outside goes to 0 from 4",
        {{InX, InY, 0, 0, 1}, {InX, InY, 1, 0, 2}, {InX, InY, 0, 0, 4}, {OutX, OutY, 0, 0, 0}});
    // The strict edges: x = 10 and x = 30 outside, 11 and 29 inside; likewise y.
    run("left edge", {{10, InY, 0, 0, 0}});
    run("right edge", {{30, InY, 0, 0, 0}});
    run("top edge", {{InX, 100, 0, 0, 0}});
    run("bottom edge", {{InX, 140, 0, 0, 0}});
    run("first inside column", {{11, InY, 0, 0, 1}});
    run("last inside column", {{29, InY, 0, 0, 1}});
    run("first inside row", {{InX, 101, 0, 0, 1}});
    run("last inside row", {{InX, 139, 0, 0, 1}});
}

TEST_F(TRectMouseInteractionTest, PositionsAreRecordedAtThePressAndWhileHeld) {
    feed({InX, InY, 0, 0, 1});
    // The press happens away from the entry point, which shows that the position comes from the
    // press and not from entering.
    feed({12, 102, 1, 0, 2});
    EXPECT_EQ(area->Touchposition, (std::array<int32_t, 2>{12, 102}));
    // The press itself leaves the move position alone, so it is not valid before the first held
    // update.
    EXPECT_EQ(area->Moveposition, (std::array<int32_t, 2>{0, 0}));
    // The point lies outside the rectangle and is recorded all the same, so a drag can be followed
    // beyond the edges.
    feed({50, 60, 1, 0, 3});
    EXPECT_EQ(area->Moveposition, (std::array<int32_t, 2>{50, 60}));
    feed({70, 80, 1, 0, 3});
    EXPECT_EQ(area->Moveposition, (std::array<int32_t, 2>{70, 80}));
    EXPECT_EQ(area->Touchposition, (std::array<int32_t, 2>{12, 102}));
}

TEST_F(TRectMouseInteractionTest, AWheelStepWhileHoveringIsRememberedUntilTheNextStep) {
    feed({InX, InY, 0, 0, 1});
    feed({15, 110, 0, -2, 1});
    EXPECT_EQ(area->wheelactiv, 1);
    EXPECT_EQ(area->changed_Z, -2);
    EXPECT_EQ(area->Touchposition, (std::array<int32_t, 2>{15, 110}));
    feed({InX, InY, 0, 0, 1});
    // A hovering update without a wheel step clears the flag but keeps the amount. Test wheelactiv
    // before using changed_Z, which may be old.
    EXPECT_EQ(area->wheelactiv, 0);
    EXPECT_EQ(area->changed_Z, -2);
    // Leaving keeps both; the wheel is not looked at outside or on the entering step.
    feed({15, 110, 0, 3, 1});
    feed({OutX, OutY, 0, 0, 0});
    EXPECT_EQ(area->wheelactiv, 1);
    EXPECT_EQ(area->changed_Z, 3);
    // This step enters the rectangle, so its 5 is ignored and the 3 from before stays.
    feed({InX, InY, 0, 5, 1});
    EXPECT_EQ(area->changed_Z, 3);
}

TEST_F(TRectMouseInteractionTest, AnEmptyRectangleIsNeverEntered) {
    // Both edges are exclusive, so even 1 by 1 is empty: no whole number lies between 10 and 11.
    // Negative sizes must not turn the rectangle round.
    for (const auto& [w, h] : std::vector<std::pair<int32_t, int32_t>>{{0, 40}, {20, 0}, {-5, 40}, {1, 1}}) {
        area = TRectMouseInteraction::build(L, T, w, h);
        for (int32_t x = L - 2; x <= L + 2; ++x)
            for (int32_t y = T - 2; y <= T + 2; ++y) {
                feed({x, y, 0, 0, 0});
                EXPECT_EQ(area->activ, 0) << w << "x" << h << " at " << x << "," << y;
            }
    }
}

}  // namespace
