/*
 * Checks how update turns the headless input into one snapshot of plain values. Keys and mouse
 * buttons are reported as levels, while the full-screen key, wheel steps, typed characters and the
 * quit request arrive as single events. Events depend on what the previous update saw, so the
 * order of update calls within a test is part of what it checks.
 */
#include "input/TAction.h"

#include "support/Fixture.h"

#include <iterator>
#include <set>

using plat::headless::input;

class TActionTest : public HeadlessTest {
protected:
    TAction action;
};

TEST_F(TActionTest, ANewSnapshotIsAllZero) {
    EXPECT_EQ(action.X, 0);
    EXPECT_EQ(action.MouseKey, 0);
    EXPECT_EQ(action.Memo_Z, 0);
    EXPECT_EQ(action.Close, 0);
}

TEST_F(TActionTest, MouseButtonsReportLeftBeforeRightAndNeverMiddle) {
    struct Case {
        std::set<int32_t> held;
        uint8_t expected;
    };
    // Left wins over right when both are held. The middle button is skipped and does not hide the
    // right one, so 2 and 3 together give 2.
    const Case cases[] = {{{}, 0}, {{1}, 1}, {{2}, 2}, {{1, 2}, 1}, {{3}, 0}, {{2, 3}, 2}};
    for (const auto& c : cases) {
        input().buttons = c.held;
        action.update();
        EXPECT_EQ(action.MouseKey, c.expected) << "held " << c.held.size() << " buttons";
    }
}

TEST_F(TActionTest, ArrowReportsTheFirstHeldKeyInItsOrder) {
    using namespace plat::key;
    struct Case {
        std::set<int32_t> held;
        uint8_t expected;
    };
    // With several keys held the lowest number wins: Left and Up give 1, PageDown and PageUp give
    // 5.
    const Case cases[] = {{{}, 0},          {{Left}, 1},        {{Right}, 2},       {{Down}, 3},
                          {{Up}, 4},        {{PageDown}, 5},    {{PageUp}, 6},      {{Left, Up}, 1},
                          {{Up, PageUp}, 4}, {{Right, Down}, 2}, {{PageDown, PageUp}, 5}};
    for (const auto& c : cases) {
        input().keys = c.held;
        action.update();
        EXPECT_EQ(action.Arrow, c.expected);
    }
}

TEST_F(TActionTest, KeyLevelsFollowTheHeldKeys) {
    using namespace plat::key;
    input().keys = {Enter, Escape, Space, RightControl};
    action.update();
    EXPECT_EQ(action.Enter, 1);
    EXPECT_EQ(action.Escape, 1);
    EXPECT_EQ(action.Space, 1);
    // Strg and Alt each cover the left and the right key. This snapshot tests the right control
    // key, a later one the left.
    EXPECT_EQ(action.Strg, 1);
    EXPECT_EQ(action.Alt, 0);
    action.update();  // levels, not edges: still held
    EXPECT_EQ(action.Enter, 1);
    input().keys = {LeftControl, RightAlt};
    action.update();
    EXPECT_EQ(action.Enter, 0);
    EXPECT_EQ(action.Escape, 0);
    EXPECT_EQ(action.Strg, 1);
    EXPECT_EQ(action.Alt, 1);
}

// F11 and Alt+Enter switch full screen once per press; Enter with Alt is no Enter.
TEST_F(TActionTest, TheFullScreenKeysCountOncePerPress) {
    using namespace plat::key;
    struct Case {
        std::set<int32_t> keys;
        uint8_t fullScreen, enter;
    };
    // The rows form one continuous sequence, not separate cases, because a press counts only if
    // the row before held no full-screen key. In the last row F11 joins Alt and Enter that are
    // still down, and the result is 0: both ways share one memory.
    const Case presses[] = {{{F11}, 1, 0}, {{F11}, 0, 0}, {{}, 0, 0},
                            {{LeftAlt, Enter}, 1, 0}, {{LeftAlt, Enter}, 0, 0}, {{LeftAlt}, 0, 0},
                            {{RightAlt, Enter}, 1, 0}, {{Enter}, 0, 1}, {{}, 0, 0},
                            {{Enter}, 0, 1}, {{Enter, LeftAlt}, 1, 0}, {{F11, LeftAlt, Enter}, 0, 0}};
    for (size_t i = 0; i < std::size(presses); ++i) {
        input().keys = presses[i].keys;
        action.update();
        EXPECT_EQ(action.FullScreenKey, presses[i].fullScreen) << "snapshot " << i;
        EXPECT_EQ(action.Enter, presses[i].enter) << "snapshot " << i;
    }
}

TEST_F(TActionTest, WheelStepsArriveOnceAsChange) {
    input().wheel = 3;
    action.update();
    EXPECT_EQ(action.Z, 3);
    EXPECT_EQ(action.changed_Z, 3);
    EXPECT_EQ(action.Memo_Z, 3);
    action.update();
    // The wheel still stands at 3. The change is the difference to the remembered position, so the
    // same position gives 0.
    EXPECT_EQ(action.changed_Z, 0);
    input().wheel = -2;
    action.update();
    // The input holds a position and not a step: from 3 to -2 is -5.
    EXPECT_EQ(action.changed_Z, -5);
}

TEST_F(TActionTest, TypedCharactersArriveOnePerSnapshotInOrder) {
    input().typed = {32, 'a'};
    action.update();
    EXPECT_EQ(action.Char, 32);
    action.update();
    EXPECT_EQ(action.Char, 'a');
    action.update();
    // An empty queue reads as 0, so 0 means that no character was typed.
    EXPECT_EQ(action.Char, 0);
}

TEST_F(TActionTest, AQuitRequestClosesExactlyOneSnapshot) {
    input().quitRequested = true;
    action.update();
    EXPECT_EQ(action.Close, 1);
    // The first update used up the request. The input is not touched in between.
    action.update();
    EXPECT_EQ(action.Close, 0);
}

TEST_F(TActionTest, MousePositionIsTakenAsIs) {
    // Positions outside the window are kept, negative ones included, so users of X and Y must cope
    // with them.
    input().mouseX = -5;
    input().mouseY = 1200;
    action.update();
    EXPECT_EQ(action.X, -5);
    EXPECT_EQ(action.Y, 1200);
}
