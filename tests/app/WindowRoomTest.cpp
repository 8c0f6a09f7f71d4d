// The window fitted to the room the desktop leaves it (the display less task
// bars, panels and the window's own frame), through the real screen loops.
#include "app/FullScreen.h"
#include "support/Fixture.h"
#include "tests/app/GameDriver.h"

#include <fstream>

namespace hl = plat::headless;
using flow::GameDriver;
using flow::Screen;

namespace {

class WindowRoomTest : public HeadlessTest {
protected:
    void startWith(uint8_t big, int32_t display, int32_t roomWidth, int32_t roomHeight) {
        std::ofstream(home / ".Quilto.ini", std::ios::binary)
            << std::string({'\x00', '\x00', static_cast<char>(big), '\x05', '\x04'});
        hl::setDisplayHeight(display);
        hl::setWindowRoom(roomWidth, roomHeight);
    }
    GameDriver& press(int32_t key) {
        return game.then([key] {
            hl::input().presses.push_back({key});
            return flow::Step::Done;
        });
    }
    static void expectWindow(int32_t cell) {
        EXPECT_EQ(cell_size, cell);
        EXPECT_EQ(hl::window().width, 21 * cell);
        EXPECT_EQ(hl::window().height, 20 * cell);
        EXPECT_EQ(GlobalScale, static_cast<float>(cell) / 48.0f);
    }
    GameDriver& hold(int32_t key) {
        return game.then([key, f = std::make_shared<int32_t>(0)] {
            hl::input().keys = (*f)++ == 0 ? std::set<int32_t>{key} : std::set<int32_t>{};
            return *f < 2 ? flow::Step::Again : flow::Step::Done;
        });
    }
    GameDriver game;
};

TEST_F(WindowRoomTest, TheWindowTakesTheTableSizeWhereItFitsElseTheLargestWholeCell) {
    struct Case {
        const char* what;
        uint8_t big;
        int32_t display, roomWidth, roomHeight;
        int32_t cell;
    };
    const Case cases[] = {
        {"nothing known: the table", 1, 1080, 0, 0, 48},
        {"1080, a title bar: the table", 1, 1080, 1920, 1049, 48},
        {"768, no panel, a title bar: the table", 1, 768, 1366, 737, 36},
        {"768 less a 40-px panel and a 31-px title bar", 1, 768, 1366, 697, 34},
        {"768, small window, the same panel: the table", 0, 768, 1366, 697, 24},
        {"exactly the table's window", 1, 1080, 1008, 960, 48},
        {"one pixel short in width", 1, 1080, 1007, 960, 47},
        {"a narrow portrait room", 1, 1080, 630, 1200, 30},
        {"too small for any cell: the table", 1, 768, 15, 10, 36},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        hl::reset();
        resetGlobals();
        hl::setEnvironment("HOME", home.string());
        startWith(c.big, c.display, c.roomWidth, c.roomHeight);
        GameDriver one;
        one.check([&] { expectWindow(c.cell); }).waitFor(Screen::Title).check([&] { expectWindow(c.cell); });
        one.closeWindow();
        EXPECT_TRUE(one.run());
    }
}

// The size keys step through the table from the table's scale: a fitted
// window must come back to the same fitted size, not drift smaller.
TEST_F(WindowRoomTest, TheSizeKeysAndFullScreenComeBackToTheFittedWindow) {
    startWith(1, 768, 1366, 697);
    game.waitFor(Screen::Title).check([] { expectWindow(34); });
    press(plat::key::Minus).waitFrames(3).check([] {
        expectWindow(24);
        EXPECT_EQ(BigSize, 0);
    });
    press(plat::key::Plus).waitFrames(3).check([] {
        expectWindow(34);
        EXPECT_EQ(BigSize, 1);
    });
    hold(plat::key::F11).waitFrames(3).check([] { EXPECT_EQ(cell_size, 768 / 20); });
    hold(plat::key::F11).waitFrames(3).check([] { expectWindow(34); });
    game.closeWindow();
    EXPECT_TRUE(game.run());
}

// On X11 the frame is known only once the window is shown; a panel may come
// or go while the game runs. The window follows at the next frame, in play too.
TEST_F(WindowRoomTest, TheWindowFollowsWhenTheRoomChanges) {
    startWith(1, 768, 1366, 768);
    game.waitFor(Screen::Title).check([] { expectWindow(36); });
    game.then([] {
        hl::setWindowRoom(1366, 697);
        return flow::Step::Done;
    });
    game.waitFrames(2).check([] { expectWindow(34); });
    game.hold(plat::key::Enter).waitFor(Screen::Play);
    game.then([] {
        hl::setWindowRoom(1366, 737);
        return flow::Step::Done;
    });
    game.waitFrames(2).check([&] {
        expectWindow(36);
        EXPECT_EQ(game.screen(), Screen::Play);
    });
    game.closeWindow();
    EXPECT_TRUE(game.run());
}

}  // namespace
