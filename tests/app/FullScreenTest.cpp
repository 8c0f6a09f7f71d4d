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
    void SetUp() override {
        HeadlessTest::SetUp();
        hl::setDisplayHeight(1080);
    }
    std::filesystem::path config() const { return home / ".config/quilto/settings.conf"; }
    std::string configText() const {
        std::ifstream in(config(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    void writeConfig(const std::string& text) {
        std::filesystem::create_directories(config().parent_path());
        std::ofstream(config(), std::ios::binary) << text;
    }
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
    EXPECT_EQ(configText(), "fullscreen=1\n");
}

TEST_F(FullScreenTest, TheSizeIconInFullScreenGivesBackTheWindowAsItWas) {
    std::ofstream(home / ".Quilto.ini", std::ios::binary) << std::string("\x01\x01\x00\x02\x00", 5);
    game.waitFor(Screen::Title).check([] { expectWindowed(756, 720, 0.75f); });
    press({plat::key::F11}).waitFrames(2).check([] { expectFullScreen(); });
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
        EXPECT_EQ(BigSize, 0) << "the window's size setting stays";
        EXPECT_EQ(HiddenMacDock->Imitat->FrameIndex[3], 8);
    });
    game.closeWindow();
    EXPECT_TRUE(game.run());
}

TEST_F(FullScreenTest, TheNextStartOpensInFullScreenFromTheFirstFrame) {
    hl::setEnvironment("XDG_CONFIG_HOME", (home / "elsewhere").string());
    std::filesystem::create_directories(home / "elsewhere/quilto");
    std::ofstream(home / "elsewhere/quilto/settings.conf", std::ios::binary) << "fullscreen=1\n";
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
        std::filesystem::create_directories(config().parent_path());
        ASSERT_TRUE(makeFifo(config()));
    };
    const auto asZeroes = [&] {
        std::filesystem::create_directories(config().parent_path());
        std::filesystem::create_symlink("/dev/zero", config());
    };
    const auto asNoise = [&] {
        std::string noise;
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
        std::filesystem::remove_all(home / ".config");
        make();
        GameDriver one;
        one.waitFor(Screen::Title).check([] { expectWindowed(1008, 960, 1.0f); });
        one.closeWindow();
        EXPECT_TRUE(one.run());
    }
}

TEST(ConfigFilePath, FollowsXdgConfigHomeOnlyWhenAbsolute) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* path;
    };
    const Case cases[] = {{nullptr, "/home/anna", "/home/anna/.config/quilto/settings.conf"},
                          {"", "/home/anna", "/home/anna/.config/quilto/settings.conf"},
                          {"relative/dir", "/home/anna", "/home/anna/.config/quilto/settings.conf"},
                          {"/cfg", "/home/anna", "/cfg/quilto/settings.conf"},
                          {"/cfg", nullptr, "/cfg/quilto/settings.conf"},
                          {nullptr, nullptr, ""}};
    for (const auto& c : cases) {
        hl::reset();
        if (c.xdg) hl::setEnvironment("XDG_CONFIG_HOME", c.xdg);
        if (c.home) hl::setEnvironment("HOME", c.home);
        EXPECT_EQ(ConfigFilePath(), c.path) << (c.xdg ? c.xdg : "(unset)");
    }
}

}  // namespace
