// The game flow through the real screen loops: title menu, play, solution.
#include "app/ScreenFrame.h"
#include "effects/TBfly.h"
#include "effects/THiddenMacDock.h"
#include "effects/TMacDockImitat_Horizontal.h"
#include "input/TRectMouseInteraction.h"
#include "support/Fixture.h"
#include "tests/app/GameDriver.h"

#include <cmath>
#include <fstream>
#include <iterator>

namespace hl = plat::headless;
using flow::GameDriver;
using flow::Screen;

namespace {

const std::string Stars = "incbin::Images/Star.png";
const std::string Applause = "incbin::Audio/Applaus-long-version-Quality-0.ogg";
const std::string WonSoundName = "incbin::Audio/NewWon.ogg";
const hl::Question Question{"Wollen Sie das Programm beenden?", "Ja", "Nein"};

// Counts the Play entries with exactly this name in the headless sound log and skips other kinds
// of call. The tests call it after run() has returned, so the numbers they expect are totals for
// the scripted game and not for one screen.
int32_t plays(const std::string& name) {
    int32_t n = 0;
    for (const auto& call : hl::soundCalls())
        if (call.kind == hl::SoundKind::Play && call.sound == name) ++n;
    return n;
}

// How many stars the shower has, read off one frame: stars start Period/Count
// apart and grow linearly, so neighbours in drawing order differ in scale by
// GlobalScale/Count. (Stars not yet started or burnt out are not drawn.)
int32_t starCountSeen(const std::vector<hl::DrawCall>& frame) {
    // The scales are kept in drawing order, so the front one belongs to the star that started
    // first and is the largest. Four stars falling from 0.9 to 0.6 at GlobalScale 1 give 3 * 1 /
    // 0.3 = 10 stars in the shower, though only four are drawn.
    std::vector<float> scales;
    for (const auto& call : frame)
        if (call.kind == hl::CallKind::Picture && call.picture == Stars) scales.push_back(call.scaleX);
    // With fewer than two stars there is no gap to measure, and equal scales at both ends would
    // divide by zero. The number drawn is returned instead. This test also keeps size() - 1, which
    // is unsigned, from wrapping round on an empty frame.
    if (scales.size() < 2 || scales.front() == scales.back()) return static_cast<int32_t>(scales.size());
    return static_cast<int32_t>(std::lround((scales.size() - 1) * GlobalScale / (scales.front() - scales.back())));
}

// Takes the first rectangle of the frame as the time bar, so it relies on no other rectangle being
// drawn before it. Callers that read its fields check for nullopt first, because a frame without a
// rectangle has no bar to look at.
std::optional<hl::DrawCall> timeBar(const std::vector<hl::DrawCall>& frame) {
    for (const auto& call : frame)
        if (call.kind == hl::CallKind::Rect) return call;
    return std::nullopt;
}

// Gives the picture frame of the first drawing of this picture. A picture that was not drawn gives
// nullopt, which is not the same as frame 0: comparing with 0 fails for a missing picture, and
// using the result as a condition asks only whether it was drawn.
std::optional<int32_t> frameOf(const std::vector<hl::DrawCall>& frame, const std::string& picture) {
    for (const auto& call : frame)
        if (call.kind == hl::CallKind::Picture && call.picture == picture) return call.pictureFrame;
    return std::nullopt;
}

// A test first writes the settings file, then queues its steps on a GameDriver, and nothing of the
// script happens until run(). Variables that the steps capture by reference must therefore live
// until run() has returned.
class FlowTest : public HeadlessTest {
protected:
    // The stream closes at the end of the function, so the bytes are on disk before the game is
    // run. Any length is accepted, but the game's own file has five bytes: byte 1 is the sound,
    // byte 2 the size, byte 3 the level and byte 4 the butterfly picture.
    void writeSettings(std::vector<uint8_t> bytes) {
        std::ofstream out(home / ".Quilto.ini", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // A missing file or one of the wrong length gives -1, which no expected level equals, so a
    // save that failed cannot pass as a right level.
    int32_t storedLevel() const {
        const auto bytes = settings();
        return bytes.size() == 5 ? bytes[3] : -1;
    }
    // A file that cannot be opened reads as an empty vector, since the iterator of a failed stream
    // is at its end at once.
    std::vector<uint8_t> settings() const {
        std::ifstream in(home / ".Quilto.ini", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The defaults matter to the callers: tests that compare the whole file expect the butterfly
    // number 4 and the sound 1 back from here.
    void atLevel(int32_t level, uint8_t sound = 1, uint8_t bfly = 4) {
        writeSettings({1, sound, 1, static_cast<uint8_t>(level), bfly});
    }
    // Hover, press and release over icon k of a dock `width` wide; its action
    // runs after the frame of the release, so the next step sees its effect.
    void clickIcon(int32_t k, int32_t width = IconBarWidthAtStartUp) { clickIcon(game, k, width); }
    static void clickIcon(GameDriver& on, int32_t k, int32_t width = IconBarWidthAtStartUp) {
        // The step is called six times: the calls 0 and 1 only hover, 2 and 3 hold the button, 4
        // and 5 have it released, and call 5 answers Done. The counter sits behind a shared
        // pointer because the lambda is not mutable and copies of it must go on counting together.
        // The pixel is worked out when the step runs, not when it is queued.
        on.then([k, width, f = std::make_shared<int32_t>(0)] {
            const auto [x, y] = GameDriver::iconPixel(k, width);
            auto& in = hl::input();
            in.mouseX = x;
            in.mouseY = y;
            const int32_t i = (*f)++;
            in.buttons = i == 2 || i == 3 ? std::set<int32_t>{1} : std::set<int32_t>{};
            return i < 5 ? flow::Step::Again : flow::Step::Done;
        });
    }
    GameDriver game;
};

// ---------------------------------------------------------------- level rules

TEST_F(FlowTest, TheFirstVisitChangesNothing) {
    atLevel(5);
    game.waitFor(Screen::Title).check([&] {
        EXPECT_EQ(BrickTotalCount, 5);
        EXPECT_EQ(Bricks.size(), 5u);
        // The title picture has one frame for each level, beginning with level 2, so level 5 shows
        // frame 5 - 2 = 3.
        EXPECT_EQ(frameOf(game.lastFrame(), "incbin::Images/NewLevelTitles.jpg"), 3);
        EXPECT_EQ(game.picturesDrawnInLastFrame(Stars), 0);
        ASSERT_TRUE(timeBar(game.lastFrame()));
        EXPECT_EQ(timeBar(game.lastFrame())->h, 0.0f);
    });
    // Thirty more frames give a wrongly started celebration time to show up in the sound log, and
    // a wrongly raised level time to reach the file.
    game.waitFrames(30).closeWindow();
    EXPECT_TRUE(game.run());
    EXPECT_EQ(plays(Applause), 0);
    EXPECT_EQ(storedLevel(), 5);
}

// One row of the win table: the stored level and sound before the win, then the star count and
// period expected for the level reached. From level 2 the win leads to level 3, whose shower has 9
// stars and a period of 2000 ms.
struct Raise {
    int32_t from;
    uint8_t sound;
    int32_t stars;
    int32_t periodMs;
};

class WinInTime : public FlowTest, public ::testing::WithParamInterface<Raise> {};

// The shower's length shows its period: it lasts Int((n-1)·P/n) + P ms.
TEST_P(WinInTime, RaisesTheLevelWithTheStarShowerOfTheNewLevel) {
    const Raise r = GetParam();
    // The butterfly number starts at 12, the last of the 13 pictures, so that a win at the top has
    // to wrap round to 0. A win below the top must leave it at 12.
    atLevel(r.from, r.sound, 12);
    int32_t showerFrames = 0, mostStars = 0, starCount = 0;
    game.waitFor(Screen::Title).hold(plat::key::Enter).solve().waitFor(Screen::Title);
    game.check([&] {
        EXPECT_EQ(BrickTotalCount, std::min(10, r.from + 1));
        EXPECT_EQ(game.picturesDrawnInLastFrame(Stars), 0) << "the first draw starts the shower";
    });
    // Frames without stars are waited through until the shower begins, and the first one after it
    // ends the step. In between each frame is counted. The star count is read again whenever more
    // stars are visible than before, as a longer row of stars makes the measured spacing less
    // sensitive to rounding.
    game.then([&] {
        const int32_t n = game.picturesDrawnInLastFrame(Stars);
        if (n == 0) return showerFrames == 0 ? flow::Step::Again : flow::Step::Pass;
        if (n > mostStars) {
            mostStars = n;
            starCount = starCountSeen(game.lastFrame());
        }
        ++showerFrames;
        return flow::Step::Again;
    });
    game.closeWindow();
    EXPECT_TRUE(game.run());
    EXPECT_EQ(starCount, r.stars);
    // Multiplying before dividing keeps the integer result close. For 9 stars and 2000 ms this is
    // 8 * 2000 / 9 = 1777, plus 2000 makes 3777 ms, and at 60 frames a second that is 226 frames.
    // Two frames either way are allowed for the edges.
    const int32_t lastingMs = (r.stars - 1) * r.periodMs / r.stars + r.periodMs;
    EXPECT_NEAR(showerFrames, lastingMs * 60 / 1000, 2);
    // Level 10 is reached from 9 and kept from 10, and both count as the top: butterflies appear,
    // and the applause is heard if the sound is on.
    const bool top = r.from + 1 >= 10;
    EXPECT_EQ(plays(Applause), top && r.sound == 1 ? 1 : 0);
    EXPECT_EQ(BflyNr, top ? 0 : 12) << "after picture 12 comes picture 0";
    for (const auto& butterfly : Bfly) EXPECT_EQ(butterfly != nullptr, top);
    EXPECT_EQ(storedLevel(), std::min(10, r.from + 1));
}

// The periods grow by 286 ms a level, from 2000 at level 3 to 4002 at level 10. Level 9 comes
// twice, with sound and without, to show that silence changes the applause but not the shower. The
// row from 10 shows that the top level is not exceeded.
INSTANTIATE_TEST_SUITE_P(Levels, WinInTime,
                         ::testing::Values(Raise{2, 1, 9, 2000}, Raise{3, 1, 16, 2286}, Raise{4, 1, 28, 2572},
                                           Raise{5, 1, 50, 2858}, Raise{6, 1, 87, 3144}, Raise{7, 1, 153, 3430},
                                           Raise{8, 1, 269, 3716}, Raise{9, 1, 471, 4002},
                                           Raise{9, 0, 471, 4002}, Raise{10, 1, 471, 4002}));

TEST_F(FlowTest, ALateWinKeepsTheLevelAndTheBarStaysFullAndRed) {
    atLevel(3);
    game.waitFor(Screen::Title).hold(plat::key::Enter).waitFor(Screen::Play);
    // The puzzle is left alone until the game itself says that time is up, and only then solved.
    // Two frames are added on the title because the first draw merely starts a shower: stars would
    // be visible by now if there were one.
    game.waitUntil([] { return ToLate == 1; }).solve().waitFor(Screen::Title).waitFrames(2);
    game.check([&] {
        EXPECT_EQ(BrickTotalCount, 3);
        const auto bar = timeBar(game.lastFrame());
        ASSERT_TRUE(bar);
        // An unused clock gives a bar of height 0, a used-up one -928 at this window size. The
        // value must stay there after the win and not go back or run on.
        EXPECT_EQ(bar->h, -928.0f);
        EXPECT_EQ(std::tie(bar->red, bar->green, bar->blue), std::make_tuple(255, 0, 0));
        EXPECT_EQ(game.picturesDrawnInLastFrame(Stars), 0);
    });
    game.closeWindow();
    EXPECT_TRUE(game.run());
    EXPECT_EQ(plays(WonSoundName), 1);
    EXPECT_EQ(storedLevel(), 3);
}

TEST_F(FlowTest, AShownSolutionLowersTheLevelButNotBelowTwo) {
    // Each pair has its own setup and its own driver, as the globals and the file of the run
    // before would otherwise carry over. The pairs are an ordinary step down, the lower limit,
    // where 2 stays 2, and a step down from the top.
    for (const auto& [from, to] : {std::pair{3, 2}, std::pair{2, 2}, std::pair{10, 9}}) {
        SetUp();
        GameDriver run;
        atLevel(from);
        run.waitFor(Screen::Title).hold(plat::key::Enter).waitFor(Screen::Play).hold(plat::key::Escape);
        // The way back to the title is part of the test, because the level drops only then. While
        // the solution is still on screen the old level counts.
        run.waitFor(Screen::Solution).hold(plat::key::Enter).waitFor(Screen::Title);
        run.check([to = to] { EXPECT_EQ(BrickTotalCount, to); }).closeWindow();
        EXPECT_TRUE(run.run());
        EXPECT_EQ(storedLevel(), to) << "from " << from;
    }
}

// ---------------------------------------------------------------- title screen

TEST_F(FlowTest, EnterStartsThePuzzleAndTheClockRunsFromItsRelease) {
    int32_t glowAt = 0;
    game.waitFor(Screen::Title).hold(plat::key::Enter);
    game.check([&] {
        EXPECT_EQ(frameOf(game.lastFrame(), "incbin::Images/NewLevelTitlesGlow.jpg"), 0);
        glowAt = game.presentedAt();
    });
    game.waitFor(Screen::Play).check([&] {
        // The start time must lie after the frame in which the button glowed and before the first
        // frame seen in play. A clock started when the key went down would fail the first
        // comparison.
        EXPECT_GT(GuessTime, glowAt) << "the time spent holding Enter does not count";
        EXPECT_LT(GuessTime, game.presentedAt());
        // The dock must be shut and its timer cleared when play begins.
        EXPECT_EQ(HiddenMacDock->Activ, 0);
        EXPECT_EQ(HiddenMacDock->MemoTime, 0);
    });
    game.closeWindow();
    EXPECT_TRUE(game.run());
    EXPECT_TRUE(hl::questionsAsked().empty());
}

TEST_F(FlowTest, EscapeAsksWhetherToQuitAndYesEndsWithTheSettingsWritten) {
    atLevel(6);
    // The answers are used in this order: the first question gets no and the game goes on, the
    // second gets yes and it ends.
    hl::answerYesNo({false, true});
    int32_t framesAfterNo = 0;
    game.waitFor(Screen::Title).hold(plat::key::Escape).waitFrames(5);
    game.check([&] {
        EXPECT_EQ(hl::questionsAsked().size(), 1u);
        EXPECT_EQ(game.screen(), Screen::Title);
        framesAfterNo = game.frame();
    });
    // The thousand frames are never meant to be waited out. If yes did not end the game, the frame
    // count checked below would run far past its limit.
    game.hold(plat::key::Escape).waitFrames(1000);
    EXPECT_TRUE(game.run());
    EXPECT_EQ(hl::questionsAsked(), (std::vector<hl::Question>{Question, Question}));
    EXPECT_LT(hl::framesPresented(), framesAfterNo + 10) << "yes ends at once";
    EXPECT_EQ(settings(), (std::vector<uint8_t>{1, 1, 1, 6, 4}));
}

TEST_F(FlowTest, EscapeIsIgnoredWhileTheStartButtonIsHoveredOrEnterHeld) {
    game.waitFor(Screen::Title);
    game.then([] {
        const auto [x, y] = GameDriver::startButtonPixel();
        hl::input().mouseX = x;
        hl::input().mouseY = y;
        return flow::Step::Done;
    });
    // Escape is pressed while the mouse rests on the start button. The glow picture proves that
    // the hover was seen, so the missing question is not just the result of a missed button.
    game.hold(plat::key::Escape, 3, true).check([&] {
        EXPECT_EQ(StartButton->activ, 1);
        EXPECT_EQ(frameOf(game.lastFrame(), "incbin::Images/NewLevelTitlesGlow.jpg"), 0);
    });
    game.moveMouse(10, 10).waitFrames(3);
    // Enter and Escape together: the puzzle starts and no question is asked.
    game.then([] {
        // Both keys go down in the same step, so neither can be handled a frame before the other.
        // Holding them one after the other would test something else.
        hl::input().keys = {plat::key::Enter, plat::key::Escape};
        return flow::Step::Done;
    });
    game.waitFor(Screen::Play).waitFrames(3).check([&] { EXPECT_EQ(game.screen(), Screen::Play); });
    game.closeWindow();
    EXPECT_TRUE(game.run());
    EXPECT_TRUE(hl::questionsAsked().empty());
}

// From every row of the desktop table, with either stored size, the size icon
// moves the scale a quarter the other way and the window follows it (the one
// exception is the smallest window, whose icons are too small to aim at).
TEST_F(FlowTest, TheSizeIconStepsAQuarterFromEveryRow) {
    struct Case {
        int32_t desktop;
        uint8_t big;
        float after;
        int32_t width, height;
    };
    // Each row gives the desktop height, the stored size, and then the scale and window after one
    // click. On 1600 with size 1 the game starts at 1.5 and steps down to 1.25, where a cell has
    // 60 pixels and the window is 21 * 60 = 1260 by 20 * 60 = 1200.
    const Case cases[] = {{2160, 1, 1.75f, 1764, 1680}, {2160, 0, 2.0f, 2016, 1920},
                          {1600, 1, 1.25f, 1260, 1200}, {1600, 0, 1.5f, 1512, 1440},
                          {1080, 1, 0.75f, 756, 720},   {1080, 0, 1.0f, 1008, 960},
                          {900, 1, 0.5f, 504, 480},     {900, 0, 0.75f, 756, 720},
                          {600, 1, 0.25f, 252, 240},    {600, 0, 0.5f, 504, 480},
                          {400, 1, 0.1f, 84, 80}};  // at 84 x 80 the icons are a pixel or two wide
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.desktop << " high, BigSize " << int(c.big));
        // The click in the row before changed the scale and the size setting, so both the platform
        // and the globals start anew. HOME and the display height are set again after the reset
        // and before the game starts.
        hl::reset();
        resetGlobals();
        hl::setEnvironment("HOME", home.string());
        hl::setDisplayHeight(c.desktop);
        writeSettings({1, 1, c.big, 2, 0});
        GameDriver one;
        one.waitFor(Screen::Title);
        clickIcon(one, 3);
        one.check([&] {
            EXPECT_FLOAT_EQ(GlobalScale, c.after);
            EXPECT_EQ(BigSize, c.big == 1 ? 0 : 1);
            // The cast cuts off and does not round: at scale 0.1 a cell is 4.8 and becomes 4,
            // which gives the last row its 21 * 4 = 84 by 20 * 4 = 80.
            EXPECT_EQ(cell_size, static_cast<int32_t>(48.0f * GlobalScale));
            EXPECT_EQ(hl::window().width, c.width);
            EXPECT_EQ(hl::window().height, c.height);
        });
        one.closeWindow();
        EXPECT_TRUE(one.run());
    }
}

TEST_F(FlowTest, EveryIconActs) {
    atLevel(5);
    hl::setDisplayHeight(900);  // s = 0.75 with BigSize 1
    hl::setEnvironment("TMPDIR", home.string());
    // Holding the old piece keeps its memory in use, so a piece of the new puzzle cannot land on
    // the same address and look like the old one.
    std::shared_ptr<TBricks> firstPiece;
    game.waitFor(Screen::Title).check([&] { firstPiece = Bricks[0]; });

    clickIcon(0);
    game.check([&] {
        EXPECT_EQ(BrickTotalCount, 2);
        EXPECT_EQ(Bricks.size(), 2u);
        EXPECT_NE(Bricks[0], firstPiece) << "a new puzzle at once";
    });
    // The icon acts after its frame has been drawn, so the title picture for level 2 can be seen
    // only in the next one.
    game.waitFrames(1).check([&] {
        EXPECT_EQ(frameOf(game.lastFrame(), "incbin::Images/NewLevelTitles.jpg"), 0);
    });

    // Icon 1 switches the music. The off state must also give up the channel, and its picture is
    // five places after the on picture: 1 becomes 6. The sound and size icons keep the same
    // distance, 2 to 7 and 3 to 8.
    clickIcon(1);
    game.check([&] {
        EXPECT_EQ(MusicOn, 0);
        EXPECT_EQ(MusicChannel, plat::Channel{});
        EXPECT_EQ(HiddenMacDock->Imitat->FrameIndex[1], 6);
    });
    clickIcon(1);
    game.check([&] {
        EXPECT_EQ(MusicOn, 1);
        EXPECT_TRUE(plat::stillPlaying(MusicChannel));
        EXPECT_EQ(HiddenMacDock->Imitat->FrameIndex[1], 1);
    });

    // The sound is switched off and on again, so that the settings written at the end have it back
    // at 1.
    clickIcon(2);
    game.check([&] {
        EXPECT_EQ(SoundOn, 0);
        EXPECT_EQ(HiddenMacDock->Imitat->FrameIndex[2], 7);
    });
    clickIcon(2);
    game.check([&] {
        EXPECT_EQ(SoundOn, 1);
        EXPECT_EQ(HiddenMacDock->Imitat->FrameIndex[2], 2);
    });

    clickIcon(4);
    game.check([&] {
        // The count is asserted first because the next lines read element 0, which an empty list
        // does not have.
        ASSERT_EQ(hl::documentsOpened().size(), 1u);
        EXPECT_TRUE(hl::documentsOpened()[0].starts_with("file:///"));
        EXPECT_TRUE(hl::documentsOpened()[0].ends_with("/Quilto-Referenz.html"));
    });

    std::shared_ptr<TBricks> pieceBefore;
    game.check([&] { pieceBefore = Bricks[0]; });
    clickIcon(3);
    game.check([&] {
        EXPECT_EQ(hl::window().width, 504);
        EXPECT_EQ(hl::window().height, 480);
        EXPECT_EQ(GlobalScale, 0.5f);
        EXPECT_EQ(cell_size, 24);
        EXPECT_EQ(BigSize, 0);
        EXPECT_EQ(HiddenMacDock->Imitat->FrameIndex[3], 8);
        // The start button's rectangle has to shrink with the picture. If it kept its old numbers,
        // the mouse would react beside the button that is drawn.
        EXPECT_EQ(StartButton->Links, 119);
        EXPECT_EQ(StartButton->Oben, 282);
        EXPECT_EQ(StartButton->Breite, 261);
        EXPECT_EQ(StartButton->Tiefe, 52);
        EXPECT_EQ(Bricks[0], pieceBefore) << "the puzzle stays";
    });
    // From the first resize on the dock has another width, and the icons lie elsewhere. The click
    // must be aimed with that width to hit the same icon.
    clickIcon(3, IconBarWidthAfterResize);
    game.check([&] {
        EXPECT_EQ(hl::window().width, 756);
        EXPECT_EQ(BigSize, 1);
        EXPECT_EQ(HiddenMacDock->Imitat->FrameIndex[3], 3);
    });

    // No window close is queued here: the quit icon alone has to end the run. The file then holds
    // level 2 from the first icon, while music, sound and size are back where they began.
    clickIcon(5, IconBarWidthAfterResize);
    game.waitFrames(1000);
    EXPECT_TRUE(game.run());
    EXPECT_TRUE(hl::questionsAsked().empty()) << "quit asks nothing";
    EXPECT_EQ(settings(), (std::vector<uint8_t>{1, 1, 1, 2, 4}));
}

// Part of the settings: what a close request on each screen leaves behind.
TEST_F(FlowTest, ACloseRequestOnEachScreenEndsWithTheLevelOfThatMoment) {
    // The script is a function of the driver because each row gets a fresh one, made only in the
    // loop below.
    struct Case {
        const char* where;
        std::function<void(GameDriver&)> script;
        uint8_t level;
    };
    const Case cases[] = {
        {"title", [](GameDriver& g) { g.waitFor(Screen::Title); }, 4},
        {"play", [](GameDriver& g) { g.waitFor(Screen::Title).hold(plat::key::Enter).waitFor(Screen::Play); }, 4},
        {"solution, before the drop",
         [](GameDriver& g) {
             // Giving up has already happened here, yet level 4 is expected, since the game is
             // closed before the return to the title that would lower it.
             g.waitFor(Screen::Title).hold(plat::key::Enter).waitFor(Screen::Play).hold(plat::key::Escape);
             g.waitFor(Screen::Solution);
         },
         4},
        {"title right after a win",
         [](GameDriver& g) { g.waitFor(Screen::Title).hold(plat::key::Enter).solve().waitFor(Screen::Title); }, 5},
    };
    for (const auto& c : cases) {
        SetUp();
        atLevel(4);
        GameDriver run;
        c.script(run);
        run.closeWindow();
        EXPECT_TRUE(run.run()) << c.where;
        EXPECT_EQ(settings(), (std::vector<uint8_t>{1, 1, 1, c.level, 4})) << c.where;
    }
}

// ---------------------------------------------------------------- solution display

TEST_F(FlowTest, GivingUpShowsThePiecesInTheirSolvedCells) {
    atLevel(4);
    std::vector<std::shared_ptr<TPointList>> lists;
    // Six hundred frames are about ten seconds of play. They bring the bar well away from plain
    // green, so the colour check below has something to tell apart.
    game.waitFor(Screen::Title).hold(plat::key::Enter).waitFor(Screen::Play).waitFrames(600);
    game.check([&] {
        // The shared pointers are kept to compare identity later: the solution must put new cells
        // into the existing list, not hang a new list on the piece.
        for (const auto& piece : Bricks) lists.push_back(piece->PointList);
    });
    game.hold(plat::key::Escape).waitFor(Screen::Solution).check([&] {
        EXPECT_EQ(Won, 2);
        for (size_t i = 0; i < Bricks.size(); ++i) {
            EXPECT_EQ(Bricks[i]->PointList, lists[i]) << "the same list object";
            EXPECT_EQ(flow::cellsOf(*Bricks[i]->PointList), flow::cellsOf(*Bricks[i]->MemoPointList));
        }
        // The solution's own ramp: green at 0, yellow at 0.5.
        const auto bar = timeBar(game.lastFrame());
        ASSERT_TRUE(bar);
        const Rgb expected = SolutionRampColour(TimeLen);
        EXPECT_GT(TimeLen, 0.25f);
        EXPECT_EQ(std::tie(bar->red, bar->green, bar->blue), std::tie(expected[0], expected[1], expected[2]));
        // Red rises from 0 to 255 over the first half of the bar: at 0.25 it is 127, at 0.5 it is
        // 255. Beyond 0.5 the product no longer fits a byte, so this line holds only while the bar
        // is in its first half.
        EXPECT_EQ(bar->red, static_cast<uint8_t>(static_cast<int32_t>(TimeLen * 510.0f)));
        EXPECT_EQ(frameOf(game.lastFrame(), "incbin::Images/Back_to_Menu.jpg"), 0);
    });
    game.closeWindow();
    EXPECT_TRUE(game.run());
    EXPECT_EQ(plays("incbin::Audio/NewShowSolution.ogg"), 1);
}

TEST_F(FlowTest, TheButtonGlowsWhileAKeyIsHeldAndTheMenuComesAfterItsRelease) {
    for (const int32_t key : {plat::key::Escape, plat::key::Enter}) {
        SetUp();
        GameDriver run;
        int32_t glowAt = 0;
        run.waitFor(Screen::Title).hold(plat::key::Enter).waitFor(Screen::Play).hold(plat::key::Escape);
        run.waitFor(Screen::Solution).waitFrames(3).hold(key).check([&] {
            EXPECT_EQ(frameOf(run.lastFrame(), "incbin::Images/Back_to_Menu.jpg"), 1) << key;
            glowAt = run.presentedAt();
        });
        run.waitFor(Screen::Title).check([&] {
            // Seventeen milliseconds is about one frame. The title must come later than that after
            // the glow, which shows that the loop waited for the key to be let go.
            EXPECT_GT(run.presentedAt(), glowAt + 17) << "the key wait took its time first";
        });
        run.closeWindow();
        EXPECT_TRUE(run.run());
    }
}

TEST_F(FlowTest, TheBackButtonGlowsUnderTheMouseAndAClickReturns) {
    atLevel(3);
    game.waitFor(Screen::Title).hold(plat::key::Enter).waitFor(Screen::Play).hold(plat::key::Escape);
    // The mouse first only rests on the button, so the glow is tested without a press. The click
    // that returns to the title is a separate step.
    game.waitFor(Screen::Solution).moveMouse(400, 800).waitFrames(2).check([&] {
        EXPECT_EQ(frameOf(game.lastFrame(), "incbin::Images/Back_to_Menu.jpg"), 1);
    });
    game.click(400, 800).waitFor(Screen::Title).check([] { EXPECT_EQ(BrickTotalCount, 2); }).closeWindow();
    EXPECT_TRUE(game.run());
}

TEST_F(FlowTest, PiecesStillMoveOnTheSolutionScreenButNeverWin) {
    atLevel(2);
    flow::Cells moved;
    game.waitFor(Screen::Title).hold(plat::key::Enter).waitFor(Screen::Play).hold(plat::key::Escape);
    game.waitFor(Screen::Solution);
    // Piece 0 to the top-left corner: a level-2 shape lies in columns and rows 7 to 13, so
    // a piece of at most seven cells there touches no other...
    game.then([] {
        // The piece is grabbed at its first cell. Moving, pressing, dragging and releasing are
        // four steps, so that the button goes down over the piece and the drag begins only after
        // that.
        const auto [x, y] = GameDriver::pixelOf(flow::cellsOf(*Bricks[0]->PointList)[0]);
        hl::input().mouseX = x;
        hl::input().mouseY = y;
        return flow::Step::Done;
    });
    game.then([] {
        hl::input().buttons = {1};
        return flow::Step::Done;
    });
    game.then([] {
        const auto cells = flow::cellsOf(*Bricks[0]->PointList);
        int32_t minX = cells[0].first, minY = cells[0].second;
        for (const auto& [x, y] : cells) minX = std::min(minX, x), minY = std::min(minY, y);
        // The mouse is moved by as many cells as the piece lies away from the left and top edge.
        // With its smallest column 8 and row 7 and cells of 48 pixels, that is 384 pixels left and
        // 336 up, and the piece ends at column 0, row 0.
        hl::input().mouseX += -minX * cell_size;
        hl::input().mouseY += -minY * cell_size;
        return flow::Step::Done;
    });
    game.then([] {
        hl::input().buttons.clear();
        return flow::Step::Done;
    });
    game.waitFrames(2).check([&] {
        moved = flow::cellsOf(*Bricks[0]->PointList);
        EXPECT_NE(moved, flow::cellsOf(*Bricks[0]->MemoPointList)) << "the drop was taken";
    });
    // ... and back into its place, which covers the shape again.
    game.solve(false).waitFrames(3).check([&] {
        EXPECT_EQ(flow::cellsOf(*Bricks[0]->PointList), flow::cellsOf(*Bricks[0]->MemoPointList));
        // The shape is fully covered again, which would be a win during play. Here Won has to stay
        // 2, the mark of a shown solution, and the winning sound must not be heard.
        EXPECT_EQ(Won, 2);
        EXPECT_EQ(game.screen(), Screen::Solution);
    });
    game.closeWindow();
    EXPECT_TRUE(game.run());
    EXPECT_EQ(plays(WonSoundName), 0);
    EXPECT_GE(plays("incbin::Audio/Klack-Quality-0.ogg"), 2);
}

// ---------------------------------------------------------------- language

// Every screen and the help icon of the English edition, while the settings
// file stays the same five bytes.
TEST_F(FlowTest, AnEnglishLocaleShowsTheEnglishEditionEverywhere) {
    const std::string Titles = "incbin::Images/NewLevelTitles-en.jpg";
    const std::string Captions = "incbin::Images/NewMenuTitles-en.png";
    hl::setEnvironment("LANG", "en_GB.UTF-8");
    hl::setEnvironment("TMPDIR", home.string());
    atLevel(5);
    // An optional that holds frame 0 still counts as true, so this asks whether a German picture
    // was drawn at all, whatever its frame.
    const auto drawsNoGerman = [&] {
        for (const auto* german : {"incbin::Images/NewLevelTitles.jpg", "incbin::Images/NewLevelTitlesGlow.jpg",
                                   "incbin::Images/NewShowSolution.jpg", "incbin::Images/Back_to_Menu.jpg"})
            EXPECT_FALSE(frameOf(game.lastFrame(), german)) << german;
    };
    game.waitFor(Screen::Title).check([&] {
        EXPECT_EQ(GameLanguage.code, "en");
        EXPECT_EQ(frameOf(game.lastFrame(), Titles), 3);
        EXPECT_EQ(HiddenMacDock->Imitat->Titels->name, Captions);
        drawsNoGerman();
    });
    // No answer was scripted for this question. The steps that follow need the game to go on, so
    // it must not end here.
    game.hold(plat::key::Escape).waitFrames(3).check([] {
        EXPECT_EQ(hl::questionsAsked(),
                  (std::vector<hl::Question>{{"Do you want to quit Quilto?", "Yes", "No"}}));
    });
    clickIcon(4);
    game.check([&] {
        ASSERT_EQ(hl::documentsOpened().size(), 1u);
        EXPECT_EQ(hl::documentsOpened()[0], plat::fileUrl(home.string() + "/Quilto-Reference.html"));
        // TMPDIR points to the test's home, and that is where the manual is put before it is
        // opened. Reading it back shows that the English text is inside, not only an English file
        // name.
        std::ifstream in(home / "Quilto-Reference.html");
        const std::string manual{std::istreambuf_iterator<char>(in), {}};
        EXPECT_NE(manual.find("<html lang=\"en\">"), std::string::npos);
    });
    clickIcon(3);
    game.check([&] {
        EXPECT_EQ(BigSize, 0);
        EXPECT_EQ(HiddenMacDock->Imitat->Titels->name, Captions) << "the smaller dock keeps the language";
    });
    game.hold(plat::key::Enter).check([&] {
        EXPECT_EQ(frameOf(game.lastFrame(), "incbin::Images/NewLevelTitlesGlow-en.jpg"), 3);
    });
    game.waitFor(Screen::Play).hold(plat::key::Escape).waitFor(Screen::Solution).check([&] {
        EXPECT_TRUE(frameOf(game.lastFrame(), "incbin::Images/NewShowSolution-en.jpg"));
        EXPECT_EQ(frameOf(game.lastFrame(), "incbin::Images/Back_to_Menu-en.jpg"), 0);
        drawsNoGerman();
    });
    game.hold(plat::key::Enter).waitFor(Screen::Title).check([&] {
        EXPECT_EQ(frameOf(game.lastFrame(), Titles), 2);
    });
    game.closeWindow();
    EXPECT_TRUE(game.run());
    // The size is 0 after the one click on its icon, and the level is 4 after one win less than
    // nothing: giving up at 5 took one away. The language leaves no trace in the five bytes.
    EXPECT_EQ(settings(), (std::vector<uint8_t>{1, 1, 0, 4, 4}));
}

// ---------------------------------------------------------------- the whole game

TEST_F(FlowTest, APlaythroughFromTheFirstLevelToTheTopAndOneGivingUp) {
    // No settings file: level 2, music and sounds on.
    hl::setFrameBudget(60000);
    // Without a settings file the first butterfly number is not known beforehand, so it is noted
    // on the title and later values are reckoned from it.
    uint8_t firstBfly = 0;
    game.waitFor(Screen::Title).check([&] { firstBfly = BflyNr; });
    // Eight wins lead from level 2 to 10. The level is captured by copy, because the checks run
    // only in run(), when the loop variable is long gone.
    for (int32_t level = 2; level < 10; ++level) {
        game.hold(plat::key::Enter).solve().waitFor(Screen::Title).check([&, level] {
            EXPECT_EQ(BrickTotalCount, level + 1);
            EXPECT_LT(TimeLen, 1.0f) << "solved in time at level " << level;
        });
    }
    // The last shower lasts nearly eight seconds, about 480 frames. After 200 of them many stars
    // are visible at once, enough to read the count of 471 from their spacing.
    game.waitFrames(200).check([&] {
        EXPECT_EQ(starCountSeen(game.lastFrame()), 471);
        for (const auto& b : Bfly) EXPECT_NE(b, nullptr);
        EXPECT_EQ(BflyNr, (firstBfly + 1) % 13);
    });
    // The butterflies leave when play begins and vanish at once on giving up.
    game.hold(plat::key::Enter).waitFor(Screen::Play).check([] {
        for (const auto& b : Bfly) {
            ASSERT_NE(b, nullptr);
            const bool outside = b->x_Tar < 0 || b->x_Tar > screen_size || b->y_Tar < 0 || b->y_Tar > screen_size;
            EXPECT_TRUE(outside) << "each butterfly heads out of the field";
        }
    });
    // Five frames show that the butterflies are removed by giving up: the check does not wait for
    // them to fly out.
    game.waitFrames(5).hold(plat::key::Escape).waitFor(Screen::Solution).check([] {
        for (const auto& b : Bfly) EXPECT_EQ(b, nullptr);
    });
    game.hold(plat::key::Enter).waitFor(Screen::Title).check([] { EXPECT_EQ(BrickTotalCount, 9); });
    game.closeWindow();
    EXPECT_TRUE(game.run());

    EXPECT_EQ(BrickTotalCount, 9);
    // The butterfly number moved on once, at the top, and giving up leaves it alone. It wraps
    // after 12, so a start at 12 would be stored as 0.
    EXPECT_EQ(settings(), (std::vector<uint8_t>{1, 1, 1, 9, static_cast<uint8_t>((firstBfly + 1) % 13)}));
    EXPECT_EQ(plays("incbin::Audio/QuiltoSpoken.ogg"), 1);
    EXPECT_EQ(plays(WonSoundName), 8);
    EXPECT_EQ(plays("incbin::Audio/NewStarShower-Quality-1.ogg"), 8);
    EXPECT_EQ(plays(Applause), 1);
    EXPECT_EQ(plays("incbin::Audio/NewShowSolution.ogg"), 1);
    // A level has as many pieces as its number, so levels 2 to 9 need at least 44 pick-ups and as
    // many drops. More are allowed, since a piece may be moved more than once.
    EXPECT_GE(plays("incbin::Audio/Klick-Quality-0.ogg"), 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9);
    EXPECT_GE(plays("incbin::Audio/Klack-Quality-0.ogg"), 2 + 3 + 4 + 5 + 6 + 7 + 8 + 9);
    EXPECT_EQ(plays("incbin::Audio/WrongMovement-Quality-1.ogg"), 0) << "the bot never tries a refused move";
}

}  // namespace
