// Full screen through the real screen loops: the keys, the frame's scale, the
// size icon, and the choice kept in the config file of our own.
#include "app/ConfigFile.h"
#include "app/FullScreen.h"
#include "effects/THiddenMacDock.h"
#include "effects/TMacDockImitat_Horizontal.h"
#include "input/TRectMouseInteraction.h"
#include "support/Fixture.h"
#include "support/PosixOnly.h"
#include "tests/app/GameDriver.h"


#include <fstream>
#include <iterator>

namespace hl = plat::headless;
using flow::GameDriver;
using flow::Screen;

namespace {

class FullScreenTest : public HeadlessTest {
protected:
    // The base setup comes first and the display height after it, so the height is not lost to the
    // reset. At 1080 the window starts at scale 1 with 1008 by 960 pixels.
    void SetUp() override {
        HeadlessTest::SetUp();
        hl::setDisplayHeight(1080);
    }
    std::filesystem::path config() const { return home / ".config/quilto/settings.conf"; }
    // A missing file reads as an empty text, so a comparison with a saved line fails when nothing
    // was written.
    std::string configText() const {
        std::ifstream in(config(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The folders must exist first, because opening a file for writing does not create them. The
    // temporary stream closes at the end of its statement, and the text is on disk from then on.
    void writeConfig(const std::string& text) {
        std::filesystem::create_directories(config().parent_path());
        std::ofstream(config(), std::ios::binary) << text;
    }
    // Puts a whole set of keys down in one step and lets them all go in the next, which makes a
    // chord such as Alt+Enter possible. The first call raises the counter to 1 and asks to be
    // called again, the second raises it to 2 and is done.
    GameDriver& press(std::set<int32_t> keys) {
        return game.then([keys, f = std::make_shared<int32_t>(0)] {
            hl::input().keys = (*f)++ == 0 ? keys : std::set<int32_t>{};
            return *f < 2 ? flow::Step::Again : flow::Step::Done;
        });
    }
    static void expectWindowed(int32_t width, int32_t height, float scale) {
        EXPECT_EQ(FullScreen, 0);
        EXPECT_FALSE(hl::window().fullScreen);
        EXPECT_EQ(hl::window().width, width);
        EXPECT_EQ(hl::window().height, height);
        EXPECT_EQ(GlobalScale, scale);
    }
    // 1080 / 20 = 54 pixels a cell: the frame 1134 x 1080 at s = 1.125.
    static void expectFullScreen() {
        EXPECT_EQ(FullScreen, 1);
        EXPECT_TRUE(hl::window().fullScreen);
        EXPECT_EQ(cell_size, 54);
        EXPECT_EQ(GlobalScale, 1.125f);
        EXPECT_EQ(hl::window().width, 21 * 54);
        EXPECT_EQ(hl::window().height, 20 * 54);
        // The start button has to follow the full-screen scale, or the mouse would miss the button
        // as drawn.
        EXPECT_EQ(StartButton->Links, 268);
        EXPECT_EQ(StartButton->Oben, 634);
    }
    GameDriver game;
};

TEST_F(FullScreenTest, F11AndAltEnterSwitchOnEveryScreenAndTheChoiceIsSaved) {
    game.waitFor(Screen::Title).check([] { expectWindowed(1008, 960, 1.0f); });
    press({plat::key::F11}).waitFrames(2).check([&] {
        expectFullScreen();
        EXPECT_EQ(game.screen(), Screen::Title) << "the key starts nothing";
        EXPECT_EQ(configText(), "fullscreen=1\n");
    });
    press({plat::key::F11}).waitFrames(2).check([&] {
        expectWindowed(1008, 960, 1.0f);
        EXPECT_EQ(cell_size, 48);
        EXPECT_EQ(configText(), "fullscreen=0\n");
    });
    // Enter alone would start the puzzle, so staying on the title shows that the chord is taken
    // before the plain key. The left Alt is tried here and the right one during play.
    press({plat::key::LeftAlt, plat::key::Enter}).waitFrames(2).check([&] {
        expectFullScreen();
        EXPECT_EQ(game.screen(), Screen::Title) << "Alt+Enter does not start the puzzle";
    });
    game.hold(plat::key::Enter).waitFor(Screen::Play);
    press({plat::key::RightAlt, plat::key::Enter}).waitFrames(2).check([&] {
        expectWindowed(1008, 960, 1.0f);
        EXPECT_EQ(game.screen(), Screen::Play);
    });
    game.hold(plat::key::Escape).waitFor(Screen::Solution);
    press({plat::key::F11}).waitFrames(2).check([&] {
        expectFullScreen();
        EXPECT_EQ(game.screen(), Screen::Solution);
    });
    game.closeWindow();
    EXPECT_TRUE(game.run());
    // The mode was switched five times, once for each press, so it ends switched on, and the file
    // must hold the last choice.
    EXPECT_EQ(configText(), "fullscreen=1\n");
}

TEST_F(FullScreenTest, TheSizeIconInFullScreenGivesBackTheWindowAsItWas) {
    // The length is given because the text contains zero bytes: without it the string would end
    // after the second byte. The size byte is 0, which at 1080 gives the 756 by 720 window.
    std::ofstream(home / ".Quilto.ini", std::ios::binary) << std::string("\x01\x01\x00\x02\x00", 5);
    game.waitFor(Screen::Title).check([] { expectWindowed(756, 720, 0.75f); });
    press({plat::key::F11}).waitFrames(2).check([] { expectFullScreen(); });
    // This is a click on the size icon: two calls hovering, two with the button down, two
    // released. The switch to full screen has already resized the dock, so the icon is aimed at
    // with the width after a resize.
    game.then([f = std::make_shared<int32_t>(0)] {
        const auto [x, y] = GameDriver::iconPixel(3, IconBarWidthAfterResize);
        auto& in = hl::input();
        in.mouseX = x;
        in.mouseY = y;
        const int32_t i = (*f)++;
        in.buttons = i == 2 || i == 3 ? std::set<int32_t>{1} : std::set<int32_t>{};
        return i < 5 ? flow::Step::Again : flow::Step::Done;
    });
    game.waitFrames(2).check([] {
        expectWindowed(756, 720, 0.75f);
        // In a window the same icon would have turned the size over to 1. In full screen it only
        // leads back, so the setting and the icon's picture for the small size are unchanged.
        EXPECT_EQ(BigSize, 0) << "the window's size setting stays";
        EXPECT_EQ(HiddenMacDock->Imitat->FrameIndex[3], 8);
    });
    game.closeWindow();
    EXPECT_TRUE(game.run());
}

// A page resized or zoomed: the size is picked from the table for the new
// height, across the boundary of the detailed pictures and back, while the
// puzzle goes on; in full screen the new height's whole cell.
TEST_F(FullScreenTest, ANewDisplayHeightRepicksTheSizeAndKeepsThePuzzle) {
    // The height changes inside a step, so it happens while the game is running, and two frames
    // follow for the game to notice it. The return type is written out because a lambda would
    // otherwise return a copy of the driver.
    const auto display = [&](int32_t height) -> GameDriver& {
        return game.then([height] {
            hl::setDisplayHeight(height);
            return flow::Step::Done;
        }).waitFrames(2);
    };
    std::vector<flow::Cells> pieces;
    // The sizes are asserted equal before the loop, which keeps the index within both lists. The
    // cells are compared, not pixels, so they must be the same at every scale.
    const auto keptPieces = [&pieces] {
        ASSERT_EQ(Bricks.size(), pieces.size());
        for (size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(flow::cellsOf(*Bricks[i]->PointList), pieces[i]) << i;
    };
    game.waitFor(Screen::Title);
    game.hold(plat::key::Enter).waitFor(Screen::Play).check([&] {
        for (const auto& brick : Bricks) pieces.push_back(flow::cellsOf(*brick->PointList));
    });
    struct Row {
        int32_t height, width, frame;
        float scale;
        int32_t detail;
    };
    // The scales 0.75, 2, 1.5 and 1 cross the boundary between the two picture sets upwards and
    // back again: up to 1 detail 1 is used, at 1.5 and 2 it is detail 2.
    for (const Row row : {Row{800, 756, 720, 0.75f, 1}, Row{2000, 2016, 1920, 2.0f, 2}, Row{1600, 1512, 1440, 1.5f, 2},
                          Row{1080, 1008, 960, 1.0f, 1}}) {
        display(row.height).check([&, row] {
            SCOPED_TRACE(row.height);
            expectWindowed(row.width, row.frame, row.scale);
            // The frame is 20 cells high, so 720 gives 36 pixels a cell and 1920 gives 96.
            EXPECT_EQ(cell_size, row.frame / 20);
            EXPECT_EQ(game.screen(), Screen::Play);
            ASSERT_TRUE(BrickImage);
            EXPECT_EQ(BrickImage->detail, row.detail);
            keptPieces();
        });
    }
    // Solving shows that the puzzle can still be played after four size changes. The number of
    // pieces equals the level, so the win leads to one more than that.
    game.solve().waitFor(Screen::Title).check([&] { EXPECT_EQ(BrickTotalCount, static_cast<int32_t>(pieces.size()) + 1); });
    press({plat::key::F11}).waitFrames(2).check([] { expectFullScreen(); });
    // In full screen the cell is 1440 / 20 = 72 pixels, which is scale 1.5 and needs the detailed
    // pictures. Back in a window the same height gives scale 1.
    display(1440).check([] {
        EXPECT_EQ(FullScreen, 1);
        EXPECT_EQ(cell_size, 72);
        EXPECT_EQ(hl::window().width, 21 * 72);
        EXPECT_EQ(BrickImage->detail, 2);
    });
    press({plat::key::F11}).waitFrames(2).check([] { expectWindowed(1008, 960, 1.0f); });
    game.closeWindow();
    EXPECT_TRUE(game.run());
}

TEST_F(FullScreenTest, TheNextStartOpensInFullScreenFromTheFirstFrame) {
    hl::setEnvironment("XDG_CONFIG_HOME", (home / "elsewhere").string());
    std::filesystem::create_directories(home / "elsewhere/quilto");
    std::ofstream(home / "elsewhere/quilto/settings.conf", std::ios::binary) << "fullscreen=1\n";
    // There is no wait before this check, so it looks at the start itself: a window that opened
    // small and then switched would fail. WindowScale already holds the size to go back to.
    game.check([] {
        expectFullScreen();
        EXPECT_EQ(WindowScale, 1.0f);
    });
    game.waitFor(Screen::Title);
    press({plat::key::F11}).waitFrames(2).check([] { expectWindowed(1008, 960, 1.0f); });
    game.closeWindow();
    EXPECT_TRUE(game.run());
    std::ifstream in(home / "elsewhere/quilto/settings.conf");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "fullscreen=0\n");
    EXPECT_FALSE(std::filesystem::exists(config())) << "XDG_CONFIG_HOME wins over ~/.config";
}

// Anything at the config path that is not our own file means "not set".
TEST_F(FullScreenTest, ADamagedOrForeignConfigIsIgnored) {
    const auto asDirectory = [&] { std::filesystem::create_directories(config()); };
    const auto asFifo = [&] {
        // A FIFO has no writer here, so a plain open for reading would hang. The link to /dev/zero
        // would never come to an end. Both rows pass only if the game neither waits nor reads on
        // without limit.
        std::filesystem::create_directories(config().parent_path());
        ASSERT_TRUE(makeFifo(config()));
    };
    const auto asZeroes = [&] {
        std::filesystem::create_directories(config().parent_path());
        std::filesystem::create_symlink("/dev/zero", config());
    };
    const auto asNoise = [&] {
        std::string noise;
        // The bytes come from a fixed formula, so each run tests the same noise. A valid line
        // stands before them, and the file must still be refused as a whole: otherwise the game
        // would open in full screen.
        for (int i = 0; i < 200; ++i) noise += static_cast<char>((i * 73 + 11) % 256);
        writeConfig("fullscreen=1\n" + noise);
    };
    const auto asTooLong = [&] { writeConfig("fullscreen=1\n" + std::string(70000, 'x') + "=1\n"); };
    const auto asOtherValue = [&] { writeConfig("fullscreen=yes\n"); };
    const auto asNoKey = [&] { writeConfig("fullscreen\n"); };
    const std::pair<const char*, std::function<void()>> kinds[] = {
        {"directory", asDirectory}, {"fifo", asFifo},   {"link to /dev/zero", asZeroes},
        {"random bytes", asNoise},  {"too long", asTooLong}, {"other value", asOtherValue},
        {"no value", asNoKey}};
    for (const auto& [name, make] : kinds) {
        SCOPED_TRACE(name);
        const bool posixOnly = std::string_view(name) == "fifo" || std::string_view(name) == "link to /dev/zero";
        if (skipRow(!PosixSystem && posixOnly, name, "Windows has no FIFOs and no /dev/zero")) continue;
        hl::reset();
        resetGlobals();
        hl::setEnvironment("HOME", home.string());
        hl::setDisplayHeight(1080);
        // What the row before made is removed first. For a link this deletes the link and not what
        // it points to.
        std::filesystem::remove_all(home / ".config");
        make();
        GameDriver one;
        one.waitFor(Screen::Title).check([] { expectWindowed(1008, 960, 1.0f); });
        one.closeWindow();
        EXPECT_TRUE(one.run());
    }
}

// Without HOME (or with it empty) the passwd entry's home serves, as for
// the five-byte settings file.
TEST(ConfigFilePath, FollowsXdgConfigHomeOnlyWhenAbsoluteElseTheHome) {
    // A null pointer means that the variable is not set, an empty text that it is set to nothing.
    // The rows show that the two lead to the same path.
    struct Case {
        const char* xdg;
        const char* home;
        const char* account;  // the passwd entry's home
        const char* path;
    };
    const Case cases[] = {{nullptr, "/home/anna", "/home/bert", "/home/anna/.config/quilto/settings.conf"},
                          {"", "/home/anna", "", "/home/anna/.config/quilto/settings.conf"},
                          {"relative/dir", "/home/anna", "", "/home/anna/.config/quilto/settings.conf"},
                          {"/cfg", "/home/anna", "", "/cfg/quilto/settings.conf"},
                          {"/cfg", nullptr, "", "/cfg/quilto/settings.conf"},
                          {nullptr, nullptr, "/home/bert", "/home/bert/.config/quilto/settings.conf"},
                          {nullptr, "", "/home/bert", "/home/bert/.config/quilto/settings.conf"},
                          {"relative/dir", nullptr, "/home/bert", "/home/bert/.config/quilto/settings.conf"},
                          {nullptr, nullptr, "", ""}};
    for (const auto& c : cases) {
        // The reset clears the variables of the row before, so a null entry really leaves its
        // variable unset.
        hl::reset();
        if (c.xdg) hl::setEnvironment("XDG_CONFIG_HOME", c.xdg);
        if (c.home) hl::setEnvironment("HOME", c.home);
        hl::setAccountHome(c.account);
        // Either separator on Windows, where the file layer joins with "\\".
        EXPECT_EQ(std::filesystem::path(ConfigFilePath()), std::filesystem::path(c.path))
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)") << " " << c.account;
    }
}

// Dotfile managers link ~/.config/quilto, or settings.conf itself, to the
// player's own copies: those are the folder and the file. Links another user
// made, or that lead to another user's folder or to no folder, are not; the
// save then fails and says so.
TEST_F(FullScreenTest, ThePlayersOwnLinksAreTheConfigFolderAndFile) {
    if (!symlinksWork()) GTEST_SKIP() << NoSymlinks;
    namespace fs = std::filesystem;
    enum class Make { OwnLinkToOwnFolder, LinkToStrangersFolder, StrangersLinkToOwnFolder, LinkToFile,
                      OwnFileLink, LinkedConfigHome };
    // The flag saved covers both results: the text must have arrived and nothing been said, or the
    // other way round. Rows that give something to another user can run only as root and are
    // skipped elsewhere.
    struct Case {
        const char* what;
        Make make;
        bool saved;
        bool needsRoot;
    };
    const Case cases[] = {
        {"own link to own folder", Make::OwnLinkToOwnFolder, true, false},
        {"~/.config itself a link", Make::LinkedConfigHome, true, false},
        {"settings.conf an own link to an own file", Make::OwnFileLink, true, false},
        {"link to another user's folder", Make::LinkToStrangersFolder, false, true},
        {"another user's link to own folder", Make::StrangersLinkToOwnFolder, false, true},
        {"link to a file", Make::LinkToFile, false, false},
    };
    const fs::path kept = home / "dots" / "quilto";
    for (const auto& c : cases) {
        if (skipRow(c.needsRoot && !canGiveAway(), c.what, NotRoot)) continue;
        SCOPED_TRACE(c.what);
        resetGlobals();
        // The whole home is built anew for each row, since the rows leave links, files and folders
        // with different owners at the same place.
        fs::remove_all(home);
        fs::create_directories(kept);
        const fs::path link = home / ".config" / "quilto";
        fs::create_directories(link.parent_path());
        switch (c.make) {
            case Make::OwnLinkToOwnFolder: fs::create_directory_symlink(kept, link); break;
            case Make::LinkToStrangersFolder:
                // Here the folder changes its owner and the link stays the player's. In the next
                // case it is the link that is given away, so each row has just one foreign part.
                ASSERT_TRUE(giveAway(kept));
                fs::create_directory_symlink(kept, link);
                break;
            case Make::StrangersLinkToOwnFolder:
                fs::create_directory_symlink(kept, link);
                ASSERT_TRUE(giveAway(link));
                break;
            case Make::LinkToFile:
                std::ofstream(home / "dots" / "file") << "x";
                fs::create_symlink(home / "dots" / "file", link);
                break;
            case Make::OwnFileLink:
                fs::create_directory(link);
                // The file starts with the opposite value, so finding 1 later proves that the save
                // wrote through the link.
                std::ofstream(kept / "settings.conf") << "fullscreen=0\n";
                fs::create_symlink(kept / "settings.conf", link / "settings.conf");
                break;
            case Make::LinkedConfigHome:
                // The empty folder has to go before a link can take its name. ~/.config then leads
                // to dots, and quilto inside it is the same kept folder as in the other rows.
                fs::remove(link.parent_path());
                fs::create_directory_symlink(home / "dots", link.parent_path());
                break;
        }
        FullScreenWanted = 1;
        testing::internal::CaptureStderr();
        SaveConfigFile();
        const std::string said = testing::internal::GetCapturedStderr();
        // The file is read at its real place and not through the link, so a save that put a new
        // file somewhere else does not count.
        std::ifstream in(kept / "settings.conf", std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        EXPECT_EQ(text == "fullscreen=1\n", c.saved) << text;
        EXPECT_EQ(said.empty(), c.saved) << said;
        if (c.make == Make::OwnFileLink) {
            // A save that replaced the link by a plain file would cut the player's copy off from
            // later changes, so the link must still be there afterwards.
            EXPECT_TRUE(fs::is_symlink(link / "settings.conf"));
        }
    }
}

}  // namespace
