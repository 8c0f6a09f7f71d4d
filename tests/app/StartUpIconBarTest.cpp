#include "app/StartUp.h"

#include "effects/THiddenMacDock.h"
#include "support/Fixture.h"

#include <array>
#include <fstream>

namespace hl = plat::headless;

namespace {

// The name as draw calls carry it; registering the file takes the path without the prefix.
constexpr const char* IconSheet = "incbin::Images/NewMenuSymbols.png";

class StartUpIconBarTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Without the real sheet a header-only stand-in of its size will do:
        // the headless backend reads no more than the size.
        if (!plat::builtinFile(IconSheet)) {
            plat::registerBuiltinFile("Images/NewMenuSymbols.png", StandInPng);
        }
    }
    // The bytes are music, sound, size, level and one more. A height of 1080 with size 1 gives
    // scale 1, and the frame budget bounds a run that ignores the request to close.
    void startWithSettings(std::array<uint8_t, 5> settings) {
        std::ofstream out(home / ".Quilto.ini", std::ios::binary);
        out.write(reinterpret_cast<const char*>(settings.data()), settings.size());
        out.close();
        hl::setDisplayHeight(1080);
        hl::setInputScript([](int32_t) { hl::input().quitRequested = true; });
        hl::setFrameBudget(50);
        EXPECT_THROW(QuiltoMain(), hl::ProgramEnded);
    }
    // Icon frames drawn upright in the first frame, in drawing order.
    static std::vector<int32_t> iconsInFirstFrame() {
        std::vector<int32_t> frames;
        for (const auto& call : hl::drawCallsInFrame(0)) {
            // A negative scaleY means a picture drawn upside down, which is not counted as an
            // icon.
            if (call.kind == hl::CallKind::Picture && call.picture == IconSheet && call.scaleY > 0)
                frames.push_back(call.pictureFrame);
        }
        return frames;
    }

    // PNG signature and IHDR of a 498 × 498 RGBA picture.
    static constexpr std::array<uint8_t, 33> StandInPng = {
        0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R', 0, 0, 0x01, 0xF2,
        0, 0, 0x01, 0xF2, 8, 6, 0, 0, 0, 0, 0, 0, 0};
};

TEST_F(StartUpIconBarTest, TheFirstFrameShowsTheBarWithTheStoredSwitches) {
    struct Case {
        std::array<uint8_t, 5> settings;
        std::vector<int32_t> drawn;  // from the right end: the records (cell 10), then the options (cell 9)
    };
    const Case cases[] = {
        {{1, 1, 1, 2, 0}, {10, 9, 5, 4, 3, 2, 1, 0}},
        {{0, 0, 0, 2, 0}, {10, 9, 5, 4, 8, 7, 6, 0}},
        {{0, 1, 1, 5, 3}, {10, 9, 5, 4, 3, 2, 6, 0}},
        {{1, 0, 1, 5, 3}, {10, 9, 5, 4, 3, 7, 1, 0}},
        {{1, 1, 0, 5, 3}, {10, 9, 5, 4, 8, 2, 1, 0}},
        // A damaged flag is off, as the game acts on it: the icons offer to turn it on.
        {{2, 7, 255, 5, 3}, {10, 9, 5, 4, 8, 7, 6, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "settings " << int(c.settings[0]) << int(c.settings[1])
                                        << int(c.settings[2]));
        hl::reset();
        resetGlobals();
        hl::setEnvironment("HOME", home.string());
        startWithSettings(c.settings);
        EXPECT_EQ(iconsInFirstFrame(), c.drawn);
        ASSERT_TRUE(HiddenMacDock);
        EXPECT_EQ(HiddenMacDock->Activ, 1);
    }
}

TEST_F(StartUpIconBarTest, TheBarIsFullyInViewAfterTheLevelTitleAndBeforeThePresent) {
    startWithSettings({1, 1, 1, 2, 0});
    const auto calls = hl::drawCallsInFrame(0);
    // calls.size() stands for "not found", so a missing level title or icon fails the comparisons
    // below.
    size_t levelTitle = calls.size(), firstIcon = calls.size(), present = calls.size();
    for (size_t i = 0; i < calls.size(); ++i) {
        if (calls[i].picture == "incbin::Images/NewLevelTitles.jpg" && levelTitle == calls.size()) levelTitle = i;
        if (calls[i].picture == IconSheet && firstIcon == calls.size()) firstIcon = i;
        if (calls[i].kind == hl::CallKind::Present) present = i;
    }
    // Must stop the test here, as firstIcon is used as an index further down.
    ASSERT_LT(firstIcon, calls.size());
    EXPECT_LT(levelTitle, firstIcon);
    EXPECT_LT(firstIcon, present);
    // Scale 1: the row of eight at rest stands on the baseline 881 (882 with
    // seven, whose bar divides a hair narrower), fully in view.
    EXPECT_FLOAT_EQ(HiddenMacDock->Value, 1.0f);
    const auto& icon = calls[firstIcon];
    // The foot is y plus 83 scaled rows: at scale 1, 798 + 83 = 881.
    EXPECT_NEAR(icon.y + 83.0f * icon.scaleY, 881.0f, 0.01f);
}

}  // namespace
