// Every picture the game draws comes from the set for its scale: at no scale
// up to 2 is one enlarged on screen (screen pixels per file pixel at most 1),
// and only the current set is ever loaded.
#include "effects/TBfly.h"
#include "support/Fixture.h"
#include "tests/app/GameDriver.h"

#include <cmath>
#include <fstream>
#include <map>

namespace hl = plat::headless;
using flow::GameDriver;
using flow::Screen;

namespace {

const std::string BackgroundName = "incbin::Images/Background-504x480.jpg";

struct Scale {
    float s;
    int32_t desktop;
    uint8_t big;
};

class PictureDetailTest : public HeadlessTest, public testing::WithParamInterface<Scale> {};

// Title with the icon bar up and magnified, a puzzle solved into the top level
// (star shower and butterflies), a puzzle given up (solution display).
TEST_P(PictureDetailTest, NoPictureIsEnlargedOnScreen) {
    const Scale scale = GetParam();
    hl::setDisplayHeight(scale.desktop);
    std::ofstream(home / ".Quilto.ini", std::ios::binary)
        << std::string{1, 1, static_cast<char>(scale.big), 9, 3};
    GameDriver game;
    const auto hoverIcons = [&] {
        for (int32_t k = 0; k < 6; ++k) {
            game.then([k] {
                const auto [x, y] = GameDriver::iconPixel(k, IconBarWidthAtStartUp);
                hl::input().mouseX = x;
                hl::input().mouseY = y;
                return flow::Step::Done;
            }).waitFrames(20);
        }
        game.moveMouse(5, 5).waitFrames(5);
    };
    game.waitFor(Screen::Title).check([&] { EXPECT_EQ(GlobalScale, scale.s); });
    hoverIcons();
    game.hold(plat::key::Enter).solve().waitFor(Screen::Title).waitFrames(60).check([] {
        EXPECT_EQ(BrickTotalCount, 10);
        EXPECT_TRUE(TBfly::Image);
    });
    hoverIcons();
    game.hold(plat::key::Enter).waitFor(Screen::Play).waitFrames(30);
    game.hold(plat::key::Escape).waitFor(Screen::Solution).waitFrames(30);
    game.hold(plat::key::Escape).waitFor(Screen::Title).waitFrames(2).closeWindow();
    hl::setFrameBudget(40000);
    ASSERT_TRUE(game.run());

    const int32_t set = scale.s > 1.0f ? 2 : 1;
    std::map<std::string, float> largest;  // screen pixels per file pixel, per picture
    for (const auto& call : hl::drawCalls()) {
        if (call.kind != hl::CallKind::Picture) continue;
        const float ratio = std::max(std::fabs(call.scaleX), std::fabs(call.scaleY)) / static_cast<float>(call.detail);
        largest[call.picture] = std::max(largest[call.picture], ratio);
        // The background is drawn at twice the scale; its set at twice the detail holds it at four times.
        const int32_t wanted = call.picture == BackgroundName && set == 2 ? 4 : set;
        EXPECT_EQ(call.detail, wanted) << call.picture << " in frame " << call.frame;
    }
    for (const std::string& name : std::vector<std::string>{"incbin::Images/NewTitle.jpg", "incbin::Images/NewLevelTitles.jpg",
                                   "incbin::Images/NewLevelTitlesGlow.jpg", "incbin::Images/Star.png",
                                   "incbin::Images/NewMenuSymbols.png", "incbin::Images/NewMenuTitles.png",
                                   "incbin::Images/TimeTrack.png", "incbin::Images/Brick-2.png",
                                   "incbin::Images/Empty.png", "incbin::Images/NewShowSolution.jpg",
                                   "incbin::Images/Back_to_Menu.jpg", "incbin::Images/Butterflies/4.png",
                                   BackgroundName}) {
        EXPECT_TRUE(largest.contains(name)) << name << " was never drawn";
    }
    for (const auto& [name, ratio] : largest) {
        // At s <= 1 the plain set is today's, and its background stays the
        // 504 x 480 marble enlarged 2s times, as it always was.
        if (name == BackgroundName && set == 1) {
            EXPECT_LE(ratio, 2.0f) << name;
            continue;
        }
        EXPECT_LE(ratio, 1.0f) << name << " is enlarged at s = " << scale.s;
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, PictureDetailTest,
                         testing::Values(Scale{0.75f, 1080, 0}, Scale{1.0f, 1080, 1}, Scale{1.5f, 1600, 1},
                                         Scale{2.0f, 2160, 1}),
                         [](const testing::TestParamInfo<Scale>& info) {
                             std::string name = "s";
                             name += std::to_string(static_cast<int>(info.param.s * 100));
                             return name;
                         });

// Across s = 1 the other set is loaded: full screen on a 1080 display takes
// s = 1 to 1.125 and back.
using PictureSetTest = HeadlessTest;
TEST_F(PictureSetTest, ASizeChangeAcrossOneLoadsTheOtherSet) {
    hl::setDisplayHeight(1080);
    GameDriver game;
    const auto expectSet = [](int32_t set) {
        for (const auto* picture : {&QuiltoTitle, &LevelTitles, &LevelTitlesGlow, &StarShowerImage, &TimeTrack,
                                    &BrickImage, &EmptyBrickImage}) {
            ASSERT_TRUE(*picture);
            EXPECT_EQ((*picture)->detail, set) << (*picture)->name;
        }
        EXPECT_EQ(Background->detail, set == 2 ? 4 : 1);
    };
    game.waitFor(Screen::Title).check([&] { expectSet(1); });
    game.hold(plat::key::F11).waitFrames(3).check([&] {
        EXPECT_EQ(GlobalScale, 1.125f);
        expectSet(2);
    });
    game.hold(plat::key::F11).waitFrames(3).check([&] {
        EXPECT_EQ(GlobalScale, 1.0f);
        expectSet(1);
    });
    game.closeWindow();
    ASSERT_TRUE(game.run());
}

}  // namespace
