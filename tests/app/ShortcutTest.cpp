// The keys for the icon bar, on each screen, each against what a click on
// its icon does.
#include "app/Edition.h"
#include "effects/THiddenMacDock.h"
#include "effects/TMacDockImitat_Horizontal.h"
#include "support/Fixture.h"
#include "tests/app/GameDriver.h"

#include <array>
#include <fstream>

namespace hl = plat::headless;
using flow::GameDriver;
using flow::Screen;

namespace {

// What the icons change, as the test can see it.
struct Seen {
    uint8_t music = 0, sound = 0, big = 0;
    // Frames of icons 0 to 5, which show a flipped state such as the music's; options and records,
    // at the end of the bar, are left out.
    std::array<int32_t, 6> iconFrames{};
    int32_t windowWidth = 0;
    // Opening the manual changes no icon, so this count is the trace F1 leaves here.
    size_t documents = 0;
    int32_t level = 0;
    bool operator==(const Seen&) const = default;
};

// Reads the live globals and follows HiddenMacDock, so it belongs in a check step, once a screen
// with the bar has been reached.
Seen seen() {
    Seen s{MusicOn, SoundOn, BigSize, {}, hl::window().width, hl::documentsOpened().size(), BrickTotalCount};
    for (size_t k = 0; k < 6; ++k) s.iconFrames[k] = HiddenMacDock->Imitat->FrameIndex[k];
    return s;
}

// Lets a failed comparison print its values. The uint8_t fields go through int, as a stream would
// write them as characters.
std::ostream& operator<<(std::ostream& out, const Seen& s) {
    out << "music " << int(s.music) << " sound " << int(s.sound) << " big " << int(s.big) << " frames";
    for (const int32_t f : s.iconFrames) out << ' ' << f;
    return out << " width " << s.windowWidth << " documents " << s.documents << " level " << s.level;
}

class ShortcutTest : public HeadlessTest {
protected:
    // Stores the settings the next game starts with, so it has to come after SetUp and before the
    // run. The third byte is the window size, the fourth the number of pieces: 5, unlike the first
    // level's 2, so that a restart can be seen.
    void start(uint8_t big) {
        std::ofstream out(home / ".Quilto.ini", std::ios::binary);
        const std::array<char, 5> bytes{1, 1, static_cast<char>(big), 5, 4};
        out.write(bytes.data(), bytes.size());
        out.close();
        hl::setDisplayHeight(900);
        hl::setEnvironment("TMPDIR", home.string());
    }
    // Only queues steps; they are played when run() is called. The solution is reached by way of
    // the other two screens, by starting a puzzle and giving it up.
    static void reach(GameDriver& run, Screen screen) {
        run.waitFor(Screen::Title);
        if (screen == Screen::Title) return;
        run.hold(plat::key::Enter).waitFor(Screen::Play);
        if (screen == Screen::Play) return;
        run.hold(plat::key::Escape).waitFor(Screen::Solution);
    }
    static void press(GameDriver& run, plat::KeyPress key) {
        run.then([key] {
            hl::input().presses.push_back(key);
            return flow::Step::Done;
        });
        // Gives the game time to act on the key before the next step looks or presses again.
        run.waitFrames(3);
    }
    // What a click on icon k of the title's bar leaves, from the same start.
    Seen afterClick(uint8_t big, int32_t k) {
        // A second SetUp within one test puts the globals back, so that the click and the key it
        // is compared with start alike.
        SetUp();
        start(big);
        GameDriver run;
        Seen after;
        run.waitFor(Screen::Title);
        // Six frames: the pointer rests on the icon in 0 and 1, the button is down in 2 and 3 and
        // up again in 4 and 5. The counter is shared because the lambda is called anew each frame
        // and cannot change a plain captured copy.
        run.then([k, f = std::make_shared<int32_t>(0)] {
            const auto [x, y] = GameDriver::iconPixel(k, IconBarWidthAtStartUp);
            auto& in = hl::input();
            in.mouseX = x;
            in.mouseY = y;
            const int32_t i = (*f)++;
            in.buttons = i == 2 || i == 3 ? std::set<int32_t>{1} : std::set<int32_t>{};
            return i < 5 ? flow::Step::Again : flow::Step::Done;
        });
        run.check([&] { after = seen(); }).closeWindow();
        // EXPECT, not ASSERT: an ASSERT returns without a value, which a function returning Seen
        // cannot do.
        EXPECT_TRUE(run.run());
        return after;
    }
};

constexpr int32_t None = -1;

TEST_F(ShortcutTest, EachKeyDoesWhatItsIconDoesOnTheScreensThatOfferIt) {
    using plat::KeyPress;
    namespace key = plat::key;
    // The flags after the key are repeat, Shift and Ctrl, in this order.
    const KeyPress f1{key::F1}, m{key::M}, s{key::S}, plus{key::Plus}, add{key::KeypadAdd}, minus{key::Minus},
        subtract{key::KeypadSubtract}, ctrlN{key::N, false, false, true}, n{key::N}, ctrlM{key::M, false, false, true},
        repeatedM{key::M, true};
    struct Case {
        KeyPress press;
        uint8_t big;  // the stored size: + grows only the small window, − shrinks only the big one
        int32_t title, solution, puzzle;  // the icon it stands for on each screen
    };
    // The rows with None throughout matter as much as the others: a size that is already reached,
    // N without Ctrl, M with Ctrl and a held M must all do nothing. During a puzzle the size keys
    // and Ctrl+N are dead too.
    const Case cases[] = {
        {f1, 1, 4, 4, 4},
        {m, 1, 1, 1, 1},
        {s, 1, 2, 2, 2},
        {minus, 1, 3, 3, None},
        {subtract, 1, 3, 3, None},
        {plus, 1, None, None, None},
        {plus, 0, 3, 3, None},
        {add, 0, 3, 3, None},
        {minus, 0, None, None, None},
        {ctrlN, 1, 0, 0, None},
        {n, 1, None, None, None},
        {ctrlM, 1, None, None, None},
        {repeatedM, 1, None, None, None},
    };
    for (const auto& c : cases) {
        for (const Screen screen : {Screen::Title, Screen::Solution, Screen::Play}) {
            const int32_t icon = screen == Screen::Title ? c.title : screen == Screen::Solution ? c.solution : c.puzzle;
            SCOPED_TRACE("key " + std::to_string(c.press.key) + (c.press.control ? " with Ctrl" : "") +
                         (c.press.repeat ? " repeated" : "") + ", big " + std::to_string(c.big) + ", screen " +
                         std::to_string(static_cast<int>(screen)));
            // The click is made on the title whichever screen the key is tried on. It has to come
            // before the SetUp below, since it plays a whole game of its own on the same globals.
            const Seen clicked = icon >= 0 ? afterClick(c.big, icon) : Seen{};

            SetUp();
            start(c.big);
            GameDriver run;
            Seen before, after;
            // Holding the old piece keeps it alive, so a new one cannot turn up at the same
            // address and pass for it.
            std::shared_ptr<TBricks> piece;
            reach(run, screen);
            run.check([&] {
                before = seen();
                piece = Bricks[0];
            });
            press(run, c.press);
            // A value none of the expected screens has, so a check step that was not played shows
            // up as a failure.
            Screen landed = Screen::StartUp;
            run.check([&] {
                after = seen();
                landed = run.screen();
            }).closeWindow();
            ASSERT_TRUE(run.run());
            if (icon == None) {
                EXPECT_EQ(after, before) << "nothing happens";
                EXPECT_EQ(landed, screen);
                continue;
            }
            if (icon == 0 && screen == Screen::Solution) {
                // Starting again from the solution leads to the title of the first level.
                EXPECT_EQ(landed, Screen::Title);
                // Down from the stored 5 pieces, so the restart did happen.
                EXPECT_EQ(after.level, 2);
                EXPECT_EQ(clicked.level, 2);
                continue;
            }
            EXPECT_EQ(after, clicked);
            EXPECT_EQ(landed, screen);
            // Only the title gets here with icon 0: the solution has left the loop body above, and
            // during a puzzle the key stands for no icon.
            if (icon == 0) {
                EXPECT_NE(Bricks[0], piece) << "a new puzzle";
            }
        }
    }
}

TEST_F(ShortcutTest, CtrlQAsksTheQuitQuestionOnEveryScreen) {
    const hl::Question question{"Wollen Sie das Programm beenden?", "Ja", "Nein"};
    for (const Screen screen : {Screen::Title, Screen::Solution, Screen::Play}) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(screen)) + (yes ? " yes" : " no"));
            SetUp();
            start(1);
            hl::answerYesNo({yes});
            GameDriver run;
            reach(run, screen);
            press(run, {plat::key::Q, false, false, true});
            Screen still = Screen::StartUp;
            // After a yes the game ends within the frames press waits, so this check is not played
            // and still keeps StartUp. After a no the long wait gives a second question time to
            // appear, which the count of questions below would catch.
            run.check([&] { still = run.screen(); }).waitFrames(2000);
            ASSERT_TRUE(run.run());
            EXPECT_EQ(hl::questionsAsked(), std::vector<hl::Question>{question});
            if (yes) {
                EXPECT_EQ(still, Screen::StartUp) << "ended at once";
                EXPECT_TRUE(std::filesystem::exists(home / ".Quilto.ini"));
            } else {
                EXPECT_EQ(still, screen);
            }
        }
    }
}

TEST_F(ShortcutTest, TheSolutionsBackButtonFollowsASizeChange) {
    start(1);
    GameDriver run;
    reach(run, Screen::Solution);
    press(run, {plat::key::Minus});
    float buttonX = 0.0f;
    run.check([&] {
        for (const auto& call : run.lastFrame())
            if (call.kind == hl::CallKind::Picture && call.picture == CurrentEdition().backToMenu) buttonX = call.x;
    });
    // A click on it at the new size goes back to the title.
    run.then([f = std::make_shared<int32_t>(0)] {
        auto& in = hl::input();
        // GlobalScale is read when the step is played, after the size change: 300 and 800 become
        // pixel 150, 400 at scale 0.5.
        in.mouseX = static_cast<int32_t>(300.0f * GlobalScale);
        in.mouseY = static_cast<int32_t>(800.0f * GlobalScale);
        const int32_t i = (*f)++;
        in.buttons = i == 2 || i == 3 ? std::set<int32_t>{1} : std::set<int32_t>{};
        return i < 5 ? flow::Step::Again : flow::Step::Done;
    });
    // Reaching the title is the proof that the click hit the button at its new place.
    run.waitFor(Screen::Title).closeWindow();
    ASSERT_TRUE(run.run());
    EXPECT_EQ(GlobalScale, 0.5f);
    EXPECT_EQ(buttonX, 217.0f * 0.5f);
}

TEST_F(ShortcutTest, TheKeysGoAlongTheTitlesBarAndEnterChoosesAsAClickDoes) {
    using plat::KeyPress;
    const KeyPress tab{plat::key::Tab}, backTab{plat::key::Tab, false, true}, right{plat::key::Right},
        left{plat::key::Left};
    struct Case {
        const char* name;
        std::vector<KeyPress> keys;
        int32_t icon;
    };
    // The bar is a ring of eight, 0 to 7. Tab lands on 0, and four times Left then goes 7, 6, 5,
    // 4; Shift+Tab with nothing chosen starts at 7 and ends on 4 as well.
    const Case cases[] = {
        {"Tab onto the first", {tab}, 0},
        {"Tab twice", {tab, tab}, 1},
        {"Tab, then Right and Left", {tab, right, right, left}, 1},
        {"three Tabs", {tab, tab, tab}, 2},
        // Help, fourth from the right end of the eight (options and records last, quit before them).
        {"Shift+Tab from none: the last, then three back", {backTab, backTab, backTab, backTab}, 4},
        {"Left round past the first", {tab, left, left, left, left}, 4},
        {"Tab four times", {tab, tab, tab, tab}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Seen clicked = afterClick(1, c.icon);
        SetUp();
        start(1);
        GameDriver run;
        reach(run, Screen::Title);
        for (const KeyPress& k : c.keys) press(run, k);
        int32_t magnified = -1;
        // Taken before Enter, so that what the player sees chosen is tested apart from what Enter
        // then does.
        run.check([&] { magnified = HiddenMacDock->Imitat->MemoSelectedFrame; });
        press(run, {plat::key::Enter});
        Seen after;
        Screen still = Screen::StartUp;
        run.check([&] {
            after = seen();
            still = run.screen();
        }).closeWindow();
        ASSERT_TRUE(run.run());
        EXPECT_EQ(magnified, c.icon) << "the bar magnifies the icon the keys are on";
        EXPECT_EQ(after, clicked);
        EXPECT_EQ(still, Screen::Title) << "Enter chose the icon and started no puzzle";
    }
}

TEST_F(ShortcutTest, AKeyThatFlipsAnIconShowsTheBarAWhileOnTheTitle) {
    start(1);
    GameDriver run;
    reach(run, Screen::Title);
    // The bar's Value is expected at 0 or 1, so -1 left standing means that a check was not
    // played.
    float hidden = -1.0f, shown = -1.0f, later = -1.0f, afterHelp = -1.0f;
    // The bar is out at start-up and has to be gone first, or M could not be seen to bring it
    // back.
    run.waitFrames(400).check([&] { hidden = HiddenMacDock->Value; });
    press(run, {plat::key::M});
    run.waitFrames(80).check([&] { shown = HiddenMacDock->Value; });
    run.waitFrames(400).check([&] { later = HiddenMacDock->Value; });
    press(run, {plat::key::F1});  // opens the manual; no icon changes
    // The same wait after which M had the bar fully out, so a 0 here means that F1 did not call
    // it.
    run.waitFrames(80).check([&] { afterHelp = HiddenMacDock->Value; }).closeWindow();
    ASSERT_TRUE(run.run());
    EXPECT_EQ(hidden, 0.0f) << "the start-up bar went away";
    EXPECT_EQ(shown, 1.0f) << "M brought the bar with the music icon's new state";
    EXPECT_EQ(later, 0.0f) << "and it went away again";
    EXPECT_EQ(afterHelp, 0.0f);
}

}  // namespace
