/*
 * Drives a six-icon bar through the headless backend and checks its layout, hit area,
 * magnification, drawing order, captions and click results. Each simulated frame puts the mouse
 * state into the headless input, lets the bar update and draw itself, then presents, after which
 * the recorded draw calls can be read back by sheet name. The bar carries its selection, fade and
 * press state from one frame to the next, so the order of frames within a test matters and most
 * case tables build a new bar per case. Fades run on the headless clock, so tests wait for them by
 * running frames.
 */
#include "effects/TMacDockImitat_Horizontal.h"

#include "support/Fixture.h"
#include "tests/effects/DockTestSupport.h"

namespace hl = plat::headless;
using docktest::Captions;
using docktest::drawsOf;
using docktest::Icons;

namespace {

// The fixed coordinates hold only for a bar of width 600 at scale 1: centred on X = 480 it starts
// at 480 - 300 = 180, and with six slots of 100 the resting icons reach up from the baseline 881
// to 781.
class TMacDockImitat_HorizontalTest : public HeadlessTest {
protected:
    std::shared_ptr<TMacDockImitat_Horizontal> bar;
    // With width 600 every slot at rest is 100 pixels: the row spans 180 to 780.
    static constexpr int32_t X = 480, Base = 881, Left = 180;

    void SetUp() override {
        HeadlessTest::SetUp();
        // Must precede makeBar, because the bar works the scale into its layout when it is built.
        // A later change takes effect only through NewGlobalScale or a new bar.
        GlobalScale = 1.0f;
        makeBar(600);
    }
    void makeBar(int32_t width) {
        bar = TMacDockImitat_Horizontal::build(width, 6, "incbin::Images/NewMenuSymbols.png", 166, 166,
                                               "incbin::Images/NewMenuTitles.png");
        // Replaces the pictures named in build with records called Icons and Captions, the names
        // by which drawsOf picks out the calls of each sheet.
        bar->Image = docktest::sheet(Icons);
        bar->Titels = docktest::sheet(Captions);
    }
    // One frame with the mouse at (mx, my); returns the bar's result.
    int32_t frame(int32_t mx, int32_t my, std::set<int32_t> buttons = {}) {
        hl::input().mouseX = mx;
        hl::input().mouseY = my;
        hl::input().buttons = std::move(buttons);
        // show has to come before presentFrame, so that its draw calls belong to the frame which
        // lastFrame then names.
        const int32_t result = bar->show(X, Base);
        plat::presentFrame();
        return result;
    }
    // Frames are numbered from 0, so after the first present this is 0.
    int32_t lastFrame() const { return hl::framesPresented() - 1; }
    // Holds the mouse still until the fade has run its 200 ms.
    void settle(int32_t mx, int32_t my) {
        // Fourteen frames of roughly 16 ms come to more than 200 ms, so the fade has reached its
        // end value whichever way it ran.
        for (int i = 0; i < 14; ++i) frame(mx, my);
    }
};

TEST_F(TMacDockImitat_HorizontalTest, LayoutFollowsTheWidthAndScale) {
    struct Case {
        float scale;
        int32_t width;
        int32_t whole, half, frameWidth, halfFrameHeight, topY;
        float interval, zoom;
    };
    const Case cases[] = {
        {1.0f, 664, 664, 332, 166, 83, 110, 110.666664f, 0.6666666f},
        {1.0f, 498, 498, 249, 166, 83, 83, 83.0f, 0.5f},
        {0.35f, 664, 232, 116, 58, 29, 38, 38.666668f, 0.6666667f},
        {0.1f, 664, 66, 33, 16, 8, 11, 11.0f, 0.6875f},
    };
    // Scaled sizes are cut to whole pixels before anything is derived from them. At scale 0.35 the
    // width 664 gives 232.4, cut to 232, and the interval is 232 / 6 = 38.67. The frame width 58.1
    // becomes 58, so the zoom is 38.67 / 58 = 0.6667, and TopY is the resting height cut to 38.
    for (const auto& c : cases) {
        GlobalScale = c.scale;
        makeBar(c.width);
        EXPECT_EQ(bar->WholeWidth, c.whole) << c.scale;
        EXPECT_EQ(bar->HalfWidth, c.half);
        EXPECT_EQ(bar->FrameWidth, c.frameWidth);
        EXPECT_EQ(bar->HalfFrameHeight, c.halfFrameHeight);
        EXPECT_EQ(bar->TopY, c.topY);
        EXPECT_FLOAT_EQ(bar->Interval, c.interval);
        EXPECT_NEAR(bar->GeneralZoom, c.zoom, 1e-6f);
        // FrameCount is the index of the last icon, 5 for six icons, not their number. A selection
        // of -1 means that no icon is selected.
        EXPECT_EQ(bar->FrameCount, 5);
        EXPECT_EQ(bar->MemoSelectedFrame, -1);
        EXPECT_FLOAT_EQ(bar->ShadowFactor, 0.3f);
        EXPECT_EQ(bar->FrameIndex, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    }
    // A new scale recomputes the layout and leaves pictures and tables alone.
    bar->FrameIndex[1] = 6;
    GlobalScale = 1.0f;
    bar->NewGlobalScale(498, 166, 166);
    EXPECT_EQ(bar->WholeWidth, 498);
    EXPECT_EQ(bar->TopY, 83);
    EXPECT_FLOAT_EQ(bar->GeneralZoom, 0.5f);
    EXPECT_EQ(bar->FrameIndex[1], 6);
    EXPECT_EQ(bar->Image->name, Icons);
}

TEST_F(TMacDockImitat_HorizontalTest, OverTheBarBetweenTheEndsAndBelowTheTops) {
    struct Case {
        int32_t mx, my;
        bool over;
    };
    // Icons at rest are 100 high (TopY): from 781 down, mirror images and below included.
    const Case cases[] = {{Left, 850, false},      {Left + 1, 850, true},  {Left + 600, 850, false},
                          {Left + 599, 850, true}, {480, 781, true},       {480, 780, false},
                          {480, 2000, true},       {100, 850, false}};
    // Both ends of the row are exclusive: 180 and 780 miss, 181 and 779 hit. The upper limit is
    // inclusive, as 881 - 100 = 781 still hits, and there is no lower limit.
    for (const auto& c : cases) {
        makeBar(600);
        frame(c.mx, c.my);
        EXPECT_EQ(bar->Animation == 1, c.over) << c.mx << ", " << c.my;
        EXPECT_EQ(bar->MemoSelectedFrame != -1, c.over) << c.mx << ", " << c.my;
    }
}

TEST_F(TMacDockImitat_HorizontalTest, SelectionAndWeightsFollowTheRowAtRest) {
    struct Case {
        int32_t u;  // from the left end of the row at rest
        int32_t selected;
        std::vector<float> weights;
    };
    const Case cases[] = {
        {250, 2, {0, 0.5f, 1, 0.5f, 0, 0}},        // rest centre of icon 2
        {300, 3, {0, 0.25f, 0.75f, 0.75f, 0.25f, 0}},  // border of icons 2 and 3
        {50, 0, {1, 0.5f, 0, 0, 0, 0}},
        {1, 0, {0.755f, 0.255f, 0, 0, 0, 0}},
        {599, 5, {0, 0, 0, 0, 0.255f, 0.755f}},
        {420, 4, {0, 0, 0.15f, 0.65f, 0.85f, 0.35f}},
    };
    // An icon's weight falls linearly from 1 at its rest centre to 0 at two slots' distance. For u
    // = 420, icon 4 rests at 450, 30 away, which gives 1 - 30 / 200 = 0.85; icon 2 rests at 250,
    // 170 away, which gives 0.15. The selected icon is the slot under the mouse, 420 / 100 = 4,
    // and a border belongs to the icon on its right.
    for (const auto& c : cases) {
        makeBar(600);
        frame(Left + c.u, 850);
        EXPECT_EQ(bar->MemoSelectedFrame, c.selected) << c.u;
        // Stops the test before the loop below would index past the end of the weights.
        ASSERT_GE(bar->AddZoom.size(), 6u);
        for (size_t k = 0; k < 6; ++k) EXPECT_NEAR(bar->AddZoom[k], c.weights[k], 1e-5f) << c.u << " icon " << k;
    }
}

TEST_F(TMacDockImitat_HorizontalTest, TheRowGrowsAwayFromTheHeldEnd) {
    // Fully magnified (FW 166, room per end e·FW = 66): the end away from the
    // selection keeps its place, the icons lie side by side without gaps.
    struct Case {
        int32_t u;
        std::vector<float> centres;  // icon k's drawn x, k = 0..5
        std::vector<int32_t> order;  // icons in drawing order
    };
    const Case cases[] = {
        {50, {230, 379.5f, 496, 596, 696, 796}, {5, 4, 3, 2, 1, 0}},
        {550, {164, 264, 364, 464, 580.5f, 730}, {0, 1, 2, 3, 4, 5}},
        {250, {164, 280.5f, 430, 579.5f, 696, 796}, {5, 4, 3, 2, 1, 0}},
        {350, {164, 264, 380.5f, 530, 679.5f, 796}, {0, 1, 2, 3, 4, 5}},
    };
    // A magnified icon is 100 + 66 · weight wide. For u = 50 the widths are 166, 133 and four
    // times 100. The right end is held at 780 + 66 = 846, so icon 5 is centred at 796, and going
    // left icon 1 lies at 496 - 50 - 66.5 = 379.5 and icon 0 at 379.5 - 66.5 - 83 = 230. Drawing
    // starts at the held end: the right one for a selection in the left half, otherwise the left
    // one.
    for (const auto& c : cases) {
        makeBar(600);
        settle(Left + c.u, 850);
        // The centres in the table apply only at full strength, so a fade still under way ends the
        // test here.
        ASSERT_FLOAT_EQ(bar->AnimationZoom, 1.0f);
        const auto draws = drawsOf(Icons, lastFrame(), true);
        ASSERT_EQ(draws.size(), 6u) << c.u;
        for (size_t i = 0; i < 6; ++i) {
            const auto k = static_cast<size_t>(c.order[i]);
            EXPECT_EQ(draws[i].pictureFrame, c.order[i]) << c.u;
            EXPECT_NEAR(draws[i].x, c.centres[k], 0.01f) << c.u << " icon " << k;
            // Standing on the baseline, at full size G·s.
            EXPECT_NEAR(draws[i].y + 83.0f * draws[i].scaleY, Base, 0.01f);
        }
    }
    // Without a selection the row at rest is drawn from the right end.
    makeBar(600);
    frame(100, 100);
    const auto rest = drawsOf(Icons, lastFrame(), true);
    ASSERT_EQ(rest.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(rest[i].pictureFrame, 5 - static_cast<int32_t>(i));
        EXPECT_NEAR(rest[i].x, 730.0f - 100.0f * static_cast<float>(i), 0.01f);
        EXPECT_NEAR(rest[i].scaleX, 100.0f / 166.0f, 1e-6f);
    }
}

TEST_F(TMacDockImitat_HorizontalTest, EveryIconHasAFaintMirrorImageBelowTheBaseline) {
    frame(100, 100);
    const auto all = drawsOf(Icons, lastFrame());
    ASSERT_EQ(all.size(), 12u);
    const float z = 100.0f / 166.0f;
    // Draws come in pairs, each icon directly followed by its mirror image. The handle is the
    // picture's centre, so a mirror 0.7 · 100 = 70 pixels high sits at 881 + 35 = 916 and its
    // upper edge touches the baseline.
    for (size_t i = 0; i < 12; i += 2) {
        const auto& icon = all[i];
        const auto& mirror = all[i + 1];
        EXPECT_FLOAT_EQ(icon.alpha, 1.0f);
        EXPECT_FLOAT_EQ(mirror.alpha, 0.3f);
        EXPECT_FLOAT_EQ(mirror.x, icon.x);
        EXPECT_NEAR(mirror.scaleY, -0.7f * z, 1e-6f);
        EXPECT_NEAR(mirror.y, Base + 0.7f * 83.0f * z, 1e-3f);
        EXPECT_EQ(mirror.pictureFrame, icon.pictureFrame);
    }
    // The bar must leave opacity, blend mode and colour at their defaults, or whatever is drawn
    // after it would inherit the mirror's faintness.
    const auto state = hl::drawingState();
    EXPECT_FLOAT_EQ(state.alpha, 1.0f);
    EXPECT_EQ(state.blend, plat::Blend::Alpha);
    EXPECT_EQ(state.red, 255);
}

TEST_F(TMacDockImitat_HorizontalTest, IconsShowTheFramesOfFrameIndex) {
    // FrameIndex maps a position in the row to a frame of the sheets. Positions 1 to 3 show frames
    // 6 to 8 here, while selection and weights still go by position.
    bar->FrameIndex = {0, 6, 7, 8, 4, 5};
    frame(Left + 150, 850);  // over icon 1
    std::set<int32_t> shown;
    for (const auto& call : drawsOf(Icons, lastFrame(), true)) shown.insert(call.pictureFrame);
    EXPECT_EQ(shown, (std::set<int32_t>{0, 4, 5, 6, 7, 8}));
    const auto caption = drawsOf(Captions, lastFrame());
    EXPECT_TRUE(caption.empty()) << "the caption is invisible in the frame the fade starts";
    frame(Left + 150, 850);
    const auto later = drawsOf(Captions, lastFrame());
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].pictureFrame, 6) << "position 1 reports and shows frame 6";
}

TEST_F(TMacDockImitat_HorizontalTest, TheCaptionFadesWithTheMagnification) {
    const int32_t over = Left + 250, away = 100;
    const int32_t arrival = hl::clock();
    frame(over, 850);  // arrival: the fade starts here
    const auto captionAlpha = [&]() -> float {
        const auto draws = drawsOf(Captions, lastFrame());
        return draws.empty() ? 0.0f : draws.front().alpha;
    };
    while (hl::clock() - arrival < 100) frame(over, 850);
    // The last frame inside the loop was drawn before the clock reached 100 ms; this one is drawn
    // at or just after half of the fade, hence the tolerance of 0.1 around 0.5.
    frame(over, 850);
    EXPECT_NEAR(captionAlpha(), bar->AnimationZoom, 1e-6f);
    EXPECT_NEAR(bar->AnimationZoom, 0.5f, 0.1f);
    settle(over, 850);
    EXPECT_FLOAT_EQ(captionAlpha(), 1.0f);

    const int32_t left = hl::clock();
    frame(away, 850);  // leaving: the caption and shape stay on icon 2 through the fade
    float previous = 1.0f;
    // Ends short of the 200 ms so that every frame checked still has a visible caption. Once the
    // fade is over the selection is dropped and the caption is no longer drawn.
    while (hl::clock() - left < 190) {
        frame(away, 850);
        EXPECT_EQ(bar->MemoSelectedFrame, 2);
        EXPECT_LT(captionAlpha(), previous);
        EXPECT_GT(captionAlpha(), 0.0f);
        EXPECT_FLOAT_EQ(bar->AddZoom[2], 1.0f);
        previous = captionAlpha();
    }
    settle(away, 850);
    EXPECT_EQ(bar->MemoSelectedFrame, -1);
    EXPECT_TRUE(drawsOf(Captions, lastFrame()).empty());
    EXPECT_FLOAT_EQ(bar->AnimationZoom, 0.0f);
}

TEST_F(TMacDockImitat_HorizontalTest, AReversalHalfwayStartsFromTheCurrentStrength) {
    settle(Left + 250, 850);
    frame(100, 850);
    for (int i = 0; i < 6; ++i) frame(100, 850);  // about 100 ms of falling
    const float halfway = bar->AnimationZoom;
    ASSERT_GT(halfway, 0.2f);
    ASSERT_LT(halfway, 0.8f);
    // The frame that turns the fade round keeps the strength reached, so the icons do not jump.
    // AnimationFactor becomes the part still to grow: from a strength of 0.4 it would be 0.6.
    frame(Left + 250, 850);
    EXPECT_FLOAT_EQ(bar->AnimationZoom, halfway);
    EXPECT_FLOAT_EQ(bar->AnimationFactor, 1.0f - halfway);
    settle(Left + 250, 850);
    EXPECT_FLOAT_EQ(bar->AnimationZoom, 1.0f);
}

TEST_F(TMacDockImitat_HorizontalTest, APressAndReleaseOverTheBarReportsTheIconOnce) {
    struct Step {
        int32_t mx;
        std::set<int32_t> buttons;
        int32_t result;
        int32_t state;
    };
    const int32_t icon5 = Left + 560, icon1 = Left + 150, away = 50;
    const std::vector<std::pair<const char*, std::vector<Step>>> scripts = {
        {"press, hold, release over icon 5",
         {{icon5, {}, -1, 0}, {icon5, {1}, -1, 1}, {icon5, {1}, -1, 1}, {icon5, {}, 5, 0}, {icon5, {}, -1, 0}}},
        {"the right button too", {{icon1, {2}, -1, 1}, {icon1, {}, 1, 0}}},
        {"press elsewhere, drag onto the bar",
         {{away, {1}, -1, -1}, {icon5, {1}, -1, -1}, {icon5, {}, -1, 0}, {icon5, {1}, -1, 1}, {icon5, {}, 5, 0}}},
        {"press over, leave, come back",
         {{icon1, {1}, -1, 1}, {away, {1}, -1, -1}, {icon1, {1}, -1, -1}, {icon1, {}, -1, 0}}},
        {"release elsewhere", {{icon1, {1}, -1, 1}, {away, {}, -1, 0}, {icon1, {}, -1, 0}}},
        {"the middle button does nothing", {{icon1, {3}, -1, 0}, {icon1, {}, -1, 0}}},
        {"press on one icon, release on another", {{icon1, {1}, -1, 1}, {icon5, {1}, -1, 1}, {icon5, {}, 5, 0}}},
    };
    // State is 0 with no press, 1 while a press that began over the bar stays there, and -1 for a
    // press that began elsewhere or has left the bar. The -1 lasts until release, even if the
    // mouse returns. Only a release over the bar from state 1 reports an icon, namely the one
    // under the mouse at release, and only in that frame; otherwise the result is -1.
    for (const auto& [name, steps] : scripts) {
        makeBar(600);
        for (size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(frame(steps[i].mx, 850, steps[i].buttons), steps[i].result) << name << ", step " << i;
            EXPECT_EQ(bar->State, steps[i].state) << name << ", step " << i;
        }
    }
}

TEST_F(TMacDockImitat_HorizontalTest, AHeldPressBrightensTheSelectedIcon) {
    frame(Left + 150, 850, {1});
    // Asks for all draws, since the upright filter would drop both the additive ones and the
    // mirror images.
    const auto draws = drawsOf(Icons, lastFrame());
    int additive = 0;
    for (const auto& call : draws) {
        if (call.blend != plat::Blend::Additive) continue;
        ++additive;
        EXPECT_EQ(call.pictureFrame, 1);
        EXPECT_EQ(call.red, 64);
        EXPECT_EQ(call.green, 64);
    }
    EXPECT_EQ(additive, 2) << "the icon and its mirror image";
    EXPECT_EQ(hl::drawingState().blend, plat::Blend::Alpha);
    EXPECT_EQ(hl::drawingState().red, 255);
}

TEST_F(TMacDockImitat_HorizontalTest, TheHitHeightFollowsTheSelectedIconAtOnce) {
    frame(Left + 250, 850);  // arrives at the centre of icon 2: full height 166
    EXPECT_EQ(bar->TopY, 166);
    EXPECT_LT(bar->AnimationZoom, 0.01f) << "while the drawn size has not grown yet";
    // The hit test uses the TopY left by the frame before: 160 above the baseline is within 166,
    // 170 is not. Leaving puts TopY back to 100 at once, although the drawn size is still fading.
    frame(Left + 250, Base - 160);
    EXPECT_EQ(bar->Animation, 1) << "still over the bar above the resting icons";
    frame(Left + 250, Base - 170);
    EXPECT_EQ(bar->Animation, 0);
    EXPECT_EQ(bar->TopY, 100);
}

TEST_F(TMacDockImitat_HorizontalTest, StopAnimationDropsTheMagnification) {
    settle(Left + 250, 850);
    ASSERT_FLOAT_EQ(bar->AnimationZoom, 1.0f);
    // Without this call the row would keep its selection and shrink over 200 ms after the mouse
    // leaves; with it the very next frame is drawn at rest.
    bar->StopAnimation();
    frame(100, 100);
    EXPECT_EQ(bar->MemoSelectedFrame, -1);
    EXPECT_FLOAT_EQ(bar->AnimationZoom, 0.0f);
    for (const auto& call : drawsOf(Icons, lastFrame(), true)) {
        EXPECT_NEAR(call.scaleX, 100.0f / 166.0f, 1e-6f);
    }
    EXPECT_TRUE(drawsOf(Captions, lastFrame()).empty());
}

}  // namespace
