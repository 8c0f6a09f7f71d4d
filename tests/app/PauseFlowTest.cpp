// The pause in the whole game: the picture of the player's language, a focus
// lost on the title screen, giving up and closing the window while paused.
#include "support/Fixture.h"
#include "tests/app/GameDriver.h"

#include <fstream>
#include <iterator>

namespace hl = plat::headless;
using flow::GameDriver;
using flow::Screen;

namespace {

const std::string Brick = "incbin::Images/Brick-2.png";
const std::string Empty = "incbin::Images/Empty.png";

class PauseFlowTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        std::ofstream out(home / ".Quilto.ini", std::ios::binary);
        out.write("\x01\x01\x01\x05\x04", 5);  // music and sounds on, level 5
    }
    // Reads the whole file as raw bytes. The default-constructed iterator marks the end of the
    // stream, and a file that cannot be opened gives an empty vector.
    std::vector<uint8_t> settings() const {
        std::ifstream in(home / ".Quilto.ini", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // A paused frame shows the cover exactly once and not one cell of the field, while the music
    // channel is held.
    void expectPaused(const std::string& picture) {
        EXPECT_EQ(game.picturesDrawnInLastFrame(picture), 1);
        EXPECT_EQ(game.picturesDrawnInLastFrame(Brick), 0);
        EXPECT_EQ(game.picturesDrawnInLastFrame(Empty), 0);
        EXPECT_TRUE(hl::playbackHeld(MusicChannel));
    }
    GameDriver game;
};

// The calls on the driver only queue steps, and run() at the end plays them. Each lambda therefore
// sees the game as it stands at its place in the script.
TEST_F(PauseFlowTest, EscapeWhilePausedGivesUpWithTheMusicGoingOn) {
    game.waitFor(Screen::Title).then([] {
        hl::input().focusLost = true;  // looked away on the title screen: nothing to pause
        return flow::Step::Done;
    });
    game.waitFrames(5).hold(plat::key::Enter).waitFor(Screen::Play).waitFrames(10).check([&] {
        int32_t cells = 0;
        // The field draws one brick picture per cell, so the full count shows that the focus lost
        // on the title screen did not cover the puzzle.
        for (const auto& piece : Bricks) cells += piece->Count;
        EXPECT_EQ(game.picturesDrawnInLastFrame(Brick), cells) << "not paused";
        hl::input().focusLost = true;
    });
    game.waitFrames(3).check([&] { expectPaused("incbin::Images/Pause.jpg"); });
    game.hold(plat::key::Escape).waitFor(Screen::Solution).check([] {
        EXPECT_EQ(Won, 2);
        EXPECT_FALSE(hl::playbackHeld(MusicChannel));
        EXPECT_TRUE(plat::stillPlaying(MusicChannel));
    });
    // The settings file starts the game at level 5, so 4 here means that giving up from the pause
    // costs one level.
    game.hold(plat::key::Enter).waitFor(Screen::Title).check([] { EXPECT_EQ(BrickTotalCount, 4); });
    game.closeWindow();
    EXPECT_TRUE(game.run());
}

TEST_F(PauseFlowTest, ClosingThePausedGameEndsItTheOrderlyWayInEnglishToo) {
    hl::setEnvironment("LANG", "en_GB.UTF-8");
    game.waitFor(Screen::Title).hold(plat::key::Enter).waitFor(Screen::Play).waitFrames(5);
    game.hold(plat::key::P, 1, true).waitFrames(30).check([&] {
        expectPaused("incbin::Images/Pause-en.jpg");
        EXPECT_EQ(game.picturesDrawnInLastFrame("incbin::Images/Pause.jpg"), 0);
    });
    game.closeWindow();
    EXPECT_TRUE(game.run());
    // These are the bytes SetUp wrote: closing the window, unlike giving up, leaves the level at
    // 5.
    EXPECT_EQ(settings(), (std::vector<uint8_t>{1, 1, 1, 5, 4}));
}

}  // namespace
