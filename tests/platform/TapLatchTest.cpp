#include "platform/sdl/TapLatch.h"

#include <gtest/gtest.h>

using plat::sdl::TapLatch;

namespace {
constexpr uint32_t Left = 1, Right = 3;
constexpr uint32_t Return = 40, Escape = 41;
constexpr bool Up = false, Down = true;
}  // namespace

// The icon bar and the start button both look at the left button in one
// frame: a click that came and went before either looked is seen by both,
// and its release by both in the next frame.
TEST(TapLatch, AClickBetweenTwoFramesIsHeldForEveryQueryOfOneFrame) {
    TapLatch buttons(TapLatch::Reads::WholeFrame);
    buttons.press(Left);  // taken from the queue at the present, already up again
    for (int query = 0; query < 3; ++query) EXPECT_TRUE(buttons.held(Left, Up)) << "query " << query;
    EXPECT_FALSE(buttons.held(Right, Up)) << "only the pressed button";
    buttons.endFrame();
    EXPECT_FALSE(buttons.held(Left, Up));
    EXPECT_FALSE(buttons.held(Left, Up));
}

// The frame input is read first; a click taken from the queue by a later
// pump of the same frame would be missed by it, so it lasts one frame more.
TEST(TapLatch, AClickTakenAfterTheFrameWasQueriedAlsoHoldsThroughTheNextFrame) {
    TapLatch buttons(TapLatch::Reads::WholeFrame);
    EXPECT_FALSE(buttons.held(Left, Up));
    buttons.press(Left);
    EXPECT_TRUE(buttons.held(Left, Up));
    buttons.endFrame();
    EXPECT_TRUE(buttons.held(Left, Up)) << "the frame after: seen from its first query";
    buttons.endFrame();
    EXPECT_FALSE(buttons.held(Left, Up));
}

TEST(TapLatch, ALongPressReadsAsItsRealState) {
    for (const auto reads : {TapLatch::Reads::WholeFrame, TapLatch::Reads::Once}) {
        TapLatch latch(reads);
        latch.press(Left);
        EXPECT_TRUE(latch.held(Left, Down));
        latch.endFrame();
        EXPECT_TRUE(latch.held(Left, Down));
        latch.endFrame();
        EXPECT_FALSE(latch.held(Left, Up)) << "released in a later frame: released at once";
        latch.endFrame();
        EXPECT_FALSE(latch.held(Left, Up));
    }
}

// The title screen reads Escape once per frame, then waits until it is
// released by asking again and again without ending the frame.
TEST(TapLatch, AKeyTapIsSeenByOneQueryAndAWaitForItsReleaseEnds) {
    TapLatch keys(TapLatch::Reads::Once);
    keys.press(Escape);
    EXPECT_FALSE(keys.held(Return, Up));
    EXPECT_TRUE(keys.held(Escape, Up)) << "the frame's snapshot";
    EXPECT_FALSE(keys.held(Escape, Up)) << "the wait until released";

    // Held a little longer, a frame later: the wait sees the real release, as
    // without the latch.
    keys.endFrame();
    keys.endFrame();
    keys.press(Escape);
    EXPECT_TRUE(keys.held(Escape, Down));
    EXPECT_TRUE(keys.held(Escape, Down));
    EXPECT_FALSE(keys.held(Escape, Up));
}

TEST(TapLatch, AKeyTapAfterTheKeyWasReadIsSeenByTheNextFrame) {
    TapLatch keys(TapLatch::Reads::Once);
    EXPECT_FALSE(keys.held(Return, Up));
    keys.press(Return);  // pumped while the frame reads its other keys
    keys.endFrame();
    EXPECT_TRUE(keys.held(Return, Up));
    EXPECT_FALSE(keys.held(Return, Up));
}

// A press nobody asked about in its frame is dropped, not served later as a
// stale tap; a second tap in one frame is just the same press.
TEST(TapLatch, APressNobodyAskedAboutIsGoneAfterItsFrame) {
    for (const auto reads : {TapLatch::Reads::WholeFrame, TapLatch::Reads::Once}) {
        TapLatch latch(reads);
        latch.press(Return);
        latch.press(Return);
        latch.endFrame();
        EXPECT_FALSE(latch.held(Return, Up));
        latch.endFrame();
        EXPECT_FALSE(latch.held(Return, Up));
    }
}

// A finger lands on a button: the move and the press come in one pump. The
// game first sees the pointer there unpressed (the button starts hovering),
// then pressed for a frame even though the finger is up again, then released.
TEST(TapLatch, APressThatCameWithTheMoveReadsUpForAFrameThenHeld) {
    struct Case {
        const char* what;
        bool queriedBefore;  // the frame had read its input before the pump
        bool fingerDown;     // the real state while the game looks
        std::vector<bool> frames;
    };
    const Case cases[] = {
        {"tap between frames", false, Up, {Up, Down, Up}},
        {"tap after the frame's read", true, Up, {Up, Up, Down, Up}},
        {"finger kept down", false, Down, {Up, Down, Down}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TapLatch buttons(TapLatch::Reads::WholeFrame);
        if (c.queriedBefore) {
            EXPECT_FALSE(buttons.held(Left, Up));
        }
        buttons.pressAfterMove(Left);
        for (size_t frame = 0; frame < c.frames.size(); ++frame) {
            const bool down = c.fingerDown;
            for (int query = 0; query < 2; ++query)
                EXPECT_EQ(buttons.held(Left, down), c.frames[frame]) << "frame " << frame << " query " << query;
            buttons.endFrame();
        }
    }
}

// Two taps in the same place: the second comes without a move and is seen
// in its own frame, like a click.
TEST(TapLatch, ASecondTapInTheSamePlaceIsAPlainPress) {
    TapLatch buttons(TapLatch::Reads::WholeFrame);
    buttons.pressAfterMove(Left);
    EXPECT_FALSE(buttons.held(Left, Up));
    buttons.endFrame();
    EXPECT_TRUE(buttons.held(Left, Up));
    buttons.endFrame();
    EXPECT_FALSE(buttons.held(Left, Up));
    buttons.endFrame();
    buttons.press(Left);
    EXPECT_TRUE(buttons.held(Left, Up));
    buttons.endFrame();
    EXPECT_FALSE(buttons.held(Left, Up));
}

// A second press that comes right after a frame that read the first one held
// (F11 pressed again at once, or the page's own F11 when the browser refuses
// full screen) reads up for a frame first: a game that looks for the change
// from up to held sees both presses.
TEST(TapLatch, APressRightAfterAHeldReadingIsSeenAsANewPress) {
    struct Case {
        const char* what;
        TapLatch::Reads reads;
        bool pumpedAfterTheRead;  // the second press came after the frame's read
        bool realDown;            // the real state in the frame after the first
        std::vector<bool> frames; // from the frame that saw the first press
    };
    const Case cases[] = {
        {"key, between frames", TapLatch::Reads::Once, false, Up, {Down, Up, Down, Up}},
        {"key, after the read", TapLatch::Reads::Once, true, Up, {Down, Up, Down, Up}},
        {"button, between frames", TapLatch::Reads::WholeFrame, false, Up, {Down, Up, Down, Up}},
        {"button, let go and pressed in one pump", TapLatch::Reads::WholeFrame, false, Down,
         {Down, Up, Down, Down}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TapLatch latch(c.reads);
        latch.press(Return);
        std::vector<bool> seen;
        seen.push_back(latch.held(Return, Up));
        if (c.pumpedAfterTheRead) latch.press(Return);
        latch.endFrame();
        if (!c.pumpedAfterTheRead) latch.press(Return);
        for (size_t frame = 1; frame < c.frames.size(); ++frame) {
            seen.push_back(latch.held(Return, c.realDown));
            latch.endFrame();
        }
        EXPECT_EQ(seen, c.frames);
    }
}
