/*
 * Slides a hidden icon bar in and out by feeding it mouse positions frame by frame and reads its
 * height back from the recorded draw calls. frame() sets the input, calls show(), which moves and
 * draws the bar and returns a chosen icon or -1, and then presents, which moves the clock on.
 * Activ 1 brings or keeps the bar in view and 0 sends it down; Value is 1 in full view and falls
 * as the bar sinks. The scale has to be set before the dock is built.
 */
#include "effects/THiddenMacDock.h"

#include "support/Fixture.h"
#include "tests/effects/DockTestSupport.h"

namespace hl = plat::headless;
using docktest::drawsOf;
using docktest::Icons;

namespace {

constexpr int32_t Slide = 1200, Hold = 2400;

class THiddenMacDockTest : public HeadlessTest {
protected:
    std::shared_ptr<THiddenMacDock> dock;

    void SetUp() override {
        HeadlessTest::SetUp();
        useScale(1.0f);
    }
    void useScale(float s) {
        GlobalScale = s;
        cell_size = static_cast<int32_t>(48.0f * s);
        screen_size = cell_size * cell_count;
    }
    void makeDock(int32_t width = 664) {
        dock = THiddenMacDock::build(width, 6, "incbin::Images/NewMenuSymbols.png", 166, 166,
                                     "incbin::Images/NewMenuTitles.png", true);
        dock->Imitat->Image = docktest::sheet(Icons);
        dock->Imitat->Titels = docktest::sheet(docktest::Captions);
    }
    int32_t frame(int32_t my, int32_t mx = 0, std::set<int32_t> buttons = {}) {
        hl::input().mouseX = mx;
        hl::input().mouseY = my;
        hl::input().buttons = std::move(buttons);
        const int32_t result = dock->show(Slide, Hold);
        plat::presentFrame();
        return result;
    }
    int32_t lastFrame() const { return hl::framesPresented() - 1; }
    // The bar's baseline in the last frame, in window pixels, or nothing.
    std::optional<float> baseline() const {
        // Upright draws only: a flipped one, with negative y scale, would give the wrong edge. No
        // such draw means that the bar is out of view.
        const auto draws = drawsOf(Icons, lastFrame(), true);
        if (draws.empty()) return std::nullopt;
        // The handle is in the middle of the picture, so half the drawn height leads from y to the
        // lower edge.
        return draws.front().y + static_cast<float>(dock->Imitat->HalfFrameHeight) * draws.front().scaleY /
                                     GlobalScale;
    }
    // Frames with the mouse away until the bar is out of view; returns how many.
    int32_t hideFully() {
        int32_t frames = 0;
        while (frame(100) == -1 && baseline() && frames < 1000) ++frames;
        return frames;
    }
};

TEST_F(THiddenMacDockTest, ANewDockIsInViewAtOnceAndSlidesOutAfterTheHold) {
    hl::clock() = 1000;  // a clock that has run for less than one slide
    makeDock();
    EXPECT_EQ(dock->X, 480);
    EXPECT_EQ(dock->Y, 1126);
    // In view the baseline is Y - Way, here 1126 - 245 = 881.
    EXPECT_EQ(dock->Way, 245);
    EXPECT_EQ(dock->Activ, 1);
    EXPECT_EQ(dock->MemoTime, 1000);
    const int32_t built = hl::clock();

    int32_t slideOutStart = 0;
    while (dock->Activ == 1) {
        // Read before frame(), because presenting moves the clock on and show() works with the
        // earlier time.
        const int32_t now = hl::clock();
        frame(100);
        ASSERT_TRUE(baseline());
        if (dock->Activ == 1) {
            EXPECT_FLOAT_EQ(dock->Value, 1.0f) << "at " << now - built << " ms";
            EXPECT_NEAR(*baseline(), 881.0f, 0.01f);
        } else {
            slideOutStart = now;
        }
        ASSERT_LT(now - built, 3000);
    }
    EXPECT_GE(slideOutStart - built, Hold);
    EXPECT_LT(slideOutStart - built, Hold + 17);
    EXPECT_EQ(dock->MemoTime, 0);

    float previous = 881.0f;
    int32_t hiddenAt = 0;
    for (;;) {
        const int32_t now = hl::clock();
        const int32_t result = frame(100);
        EXPECT_EQ(result, -1);
        if (!baseline()) {
            hiddenAt = now;
            break;
        }
        EXPECT_GE(*baseline(), previous) << "the bar only goes down";
        previous = *baseline();
        ASSERT_LT(now - slideOutStart, 2000);
    }
    EXPECT_GE(hiddenAt - slideOutStart, Slide);
    EXPECT_LT(hiddenAt - slideOutStart, Slide + 17);
    EXPECT_GT(previous, 1100.0f);
    for (int i = 0; i < 30; ++i) {
        EXPECT_EQ(frame(100), -1);
        EXPECT_FALSE(baseline());
    }
}

TEST_F(THiddenMacDockTest, TheBottomBandBeginsTwoCellsAboveTheLowerEdge) {
    makeDock();
    hideFully();
    // The limit is 960 - 2 * 48 = 864, and only a mouse below it, from 865 on, calls the bar.
    frame(864);
    EXPECT_EQ(dock->Activ, 0) << "the row S - 2 cells is not in the band";
    const int32_t now = hl::clock();
    frame(865);
    EXPECT_EQ(dock->Activ, 1);
    EXPECT_EQ(dock->MemoTime, now);
}

TEST_F(THiddenMacDockTest, ASlideInFromHalfwayStartsWithoutAJump) {
    makeDock();
    while (dock->Activ == 1) frame(100);
    while (dock->Value > 0.5f) frame(100);
    const float before = *baseline();
    frame(900);  // into the band
    ASSERT_EQ(dock->Activ, 1);
    EXPECT_FLOAT_EQ(*baseline(), before);
    const int32_t start = hl::clock();
    float previous = before;
    while (dock->Value < 1.0f) {
        frame(900);
        EXPECT_LE(*baseline(), previous) << "the bar only goes up";
        previous = *baseline();
        ASSERT_LT(hl::clock() - start, 1400);
    }
    EXPECT_NEAR(*baseline(), 881.0f, 0.01f);
    // A slide-in takes the full 1200 ms even though only half the way is left; 34 ms allow for two
    // frames of slack.
    EXPECT_GE(hl::clock() - start, Slide - 34);
}

TEST_F(THiddenMacDockTest, AnIconSelectedDuringTheSlideOutFreezesTheSlideInStart) {
    makeDock();
    while (dock->Activ == 1) frame(100);
    for (int i = 0; i < 10; ++i) frame(100);
    // The mouse touches the bar above the band: the slide-out goes on, but
    // MemoValue stops following while an icon is selected.
    frame(850, 480);
    const float frozen = dock->Value;  // the selection shows from the next frame on
    ASSERT_NE(dock->Imitat->MemoSelectedFrame, -1);
    for (int i = 0; i < 5; ++i) frame(850, 480);
    ASSERT_EQ(dock->Activ, 0);
    EXPECT_LT(dock->Value, frozen);
    // During the slide-out MemoValue normally follows Value, and a later slide-in begins from it.
    // Here Value has sunk further, so the bar jumps back up to the stored height when the mouse
    // reaches the band.
    EXPECT_FLOAT_EQ(dock->MemoValue, frozen);
    frame(900);
    EXPECT_FLOAT_EQ(dock->Value, frozen) << "the slide-in starts where MemoValue stopped";
}

TEST_F(THiddenMacDockTest, ComingBackInTheFirstFrameOfTheSlideOutDoesNotJump) {
    makeDock();
    while (dock->Activ == 1) frame(100);
    ASSERT_FLOAT_EQ(dock->Value, 1.0f);
    frame(900);
    EXPECT_FLOAT_EQ(dock->Value, 1.0f);
    EXPECT_NEAR(*baseline(), 881.0f, 0.01f);
}

TEST_F(THiddenMacDockTest, ASelectedIconKeepsTheBarInView) {
    makeDock();
    // Over the bar (it stands from 771 to 881) but above the band (865 on).
    for (int i = 0; i < 400; ++i) {
        // 400 frames last over 6 s, far beyond the hold of 2400 ms, so only the selected icon can
        // be keeping the bar up.
        frame(800, 480);
        ASSERT_EQ(dock->Activ, 1) << "frame " << i;
    }
    EXPECT_NEAR(*baseline(), 881.0f, 0.01f);
}

TEST_F(THiddenMacDockTest, TheMenuResetHidesTheBarAtOnce) {
    makeDock();
    for (int i = 0; i < 100; ++i) frame(900);  // shown a while
    dock->Imitat->StopAnimation();
    // A slide-out that begins by itself has these values too, but set from outside they drop the
    // bar in the next frame, without the 1200 ms slide.
    dock->Activ = 0;
    dock->MemoTime = 0;
    EXPECT_EQ(frame(100), -1);
    EXPECT_FALSE(baseline());
    EXPECT_EQ(frame(100), -1);
    EXPECT_FALSE(baseline());
}

TEST_F(THiddenMacDockTest, IconsAreChosenThroughTheDock) {
    makeDock();
    // Two frames with the button down, then one without: the choice is reported on release and
    // just once, so the fourth frame gives -1 again.
    EXPECT_EQ(frame(870, 750, {1}), -1);
    EXPECT_EQ(frame(870, 750, {1}), -1);
    EXPECT_EQ(frame(870, 750), 5);
    EXPECT_EQ(frame(870, 750), -1);
}

TEST_F(THiddenMacDockTest, ShownBaselinesAtEachScale) {
    struct Case {
        float scale;
        int32_t width;
        int32_t way;
        float shownBaseline;  // window pixels
    };
    // At width 664 the expected Way is 165 + 80 * scale: 245 at 1, 165 + 28 = 193 at 0.35 and 165
    // + 8 = 173 at 0.1.
    const Case cases[] = {{1.0f, 664, 245, 881}, {1.0f, 498, 225, 901}, {0.35f, 664, 193, 326},
                          {0.1f, 664, 173, 95}};
    for (const auto& c : cases) {
        useScale(c.scale);
        makeDock(c.width);
        frame(0);
        EXPECT_EQ(dock->Way, c.way) << c.scale;
        ASSERT_TRUE(baseline());
        EXPECT_NEAR(*baseline(), c.shownBaseline, 0.01f) << c.scale << ", width " << c.width;
    }
}

}  // namespace
