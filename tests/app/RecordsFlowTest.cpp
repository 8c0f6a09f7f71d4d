// Records, codes and replays through the real screen loops.
#include "app/IconBar.h"
#include "app/PuzzleInPlay.h"
#include "app/RecordsDrawing.h"
#include "app/RecordsFile.h"
#include "app/RecordsScreen.h"
#include "puzzle/Generator.h"
#include "support/Fixture.h"
#include "support/PuzzleDigest.h"
#include "tests/app/GameDriver.h"

#include <fstream>
#include <iterator>

namespace hl = plat::headless;
using flow::GameDriver;
using flow::Screen;

namespace {

class RecordsFlowTest : public HeadlessTest {
protected:
    void atLevel(int32_t level) {
        std::ofstream out(home / ".Quilto.ini", std::ios::binary);
        const char bytes[] = {1, 0, 1, static_cast<char>(level), 4};
        out.write(bytes, sizeof bytes);
    }
    int32_t storedLevel() const {
        std::ifstream in(home / ".Quilto.ini", std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        return bytes.size() == 5 ? bytes[3] : -1;
    }
    std::optional<Records> recordsOnDisk() const {
        std::ifstream in(home / ".local/share/quilto/records", std::ios::binary);
        return ReadRecordsText(std::string{std::istreambuf_iterator<char>(in), {}});
    }
    // One press with Ctrl, in this frame.
    GameDriver& pressWithControl(int32_t key) {
        return game.then([key] {
            hl::input().presses.push_back({key, false, false, true, false});
            return flow::Step::Done;
        });
    }
    // The puzzle the generator grows from id, built on its own.
    static uint64_t digestOf(PuzzleId id) {
        const int32_t kept = BrickTotalCount;
        BrickTotalCount = id.level + 1;
        BuildBrickCombination(id.seed);
        const uint64_t digest = PuzzleDigest();
        BrickTotalCount = kept;
        return digest;
    }
    GameDriver game;
    bool reached = false;  // set by a test's last check: the game got that far
};

}  // namespace

// Level 3 is BrickTotalCount 4.
TEST_F(RecordsFlowTest, EveryEndOfAPuzzleIsCountedAndSaved) {
    enum class Way { InTime, Late, GivenUp, Calm };
    for (const Way way : {Way::InTime, Way::Late, Way::GivenUp, Way::Calm}) {
        SCOPED_TRACE(static_cast<int>(way));
        SetUp();
        GameDriver run;
        atLevel(4);
        PuzzleId played;
        // After start-up, which takes calm play from the settings file.
        run.waitFor(Screen::Title).check([&] { CalmPlay = way == Way::Calm ? 1 : 0; });
        run.hold(plat::key::Enter).waitFor(Screen::Play);
        run.check([&] { played = CurrentPuzzle.id; });
        if (way == Way::Late) run.waitUntil([] { return ToLate == 1; });
        if (way == Way::GivenUp) {
            run.hold(plat::key::Escape).waitFor(Screen::Solution).hold(plat::key::Enter);
        } else {
            run.solve();
        }
        run.waitFor(Screen::Title).check([&] {
            EXPECT_EQ(LastSolve.has_value(), way == Way::InTime);
            if (LastSolve) {
                EXPECT_FALSE(LastSolve->newBest);  // the first best beats nothing
            }
        });
        run.closeWindow();
        ASSERT_TRUE(run.run());

        const auto records = recordsOnDisk();
        ASSERT_TRUE(records.has_value());
        EXPECT_EQ(records->lastPuzzle, played);
        EXPECT_EQ(played.level, 3);
        const LevelRecord& r = records->of(3);
        EXPECT_EQ(r.inTime, way == Way::InTime ? 1 : 0);
        EXPECT_EQ(r.late, way == Way::Late ? 1 : 0);
        EXPECT_EQ(r.givenUp, way == Way::GivenUp ? 1 : 0);
        EXPECT_EQ(r.calmSolves, way == Way::Calm ? 1 : 0);
        EXPECT_EQ(r.bestMs.has_value(), way == Way::InTime);
        ASSERT_EQ(r.last.size(), way == Way::InTime || way == Way::Late ? 1u : 0u);
        if (way == Way::InTime) {
            EXPECT_EQ(r.last[0].ms, *r.bestMs);
            EXPECT_GT(*r.bestMs, 0);
            EXPECT_LT(*r.bestMs, TotalLen);
        }
        if (way == Way::Late) {
            EXPECT_GE(r.last[0].ms, 8000 + 7000 * 4);  // the limit of 4 pieces
        }
    }
}

TEST_F(RecordsFlowTest, AFasterSolveIsANewBestOnTheTitle) {
    atLevel(2);
    game.waitFor(Screen::Title).hold(plat::key::Enter).solve().waitFor(Screen::Title);
    game.check([] { EXPECT_EQ(BrickTotalCount, 3); });
    // Back to level 1 with Ctrl+N, then a quicker solve there.
    pressWithControl(plat::key::N).waitFrames(2).check([] {
        ASSERT_EQ(BrickTotalCount, 2);
        PlayerRecords.of(1).bestMs = *PlayerRecords.of(1).bestMs + 60000;  // as if the first had been slow
    });
    game.hold(plat::key::Enter).solve().waitFor(Screen::Title).check([] {
        ASSERT_TRUE(LastSolve.has_value());
        EXPECT_TRUE(LastSolve->newBest);
        EXPECT_EQ(PlayerRecords.of(1).bestMs, LastSolve->ms);
        EXPECT_EQ(PlayerRecords.of(1).inTime, 2);
    });
    game.closeWindow();
    EXPECT_TRUE(game.run());
}

// quilto --puzzle CODE: the title offers that puzzle; played, it counts at
// its level as replayed, and the player's own level neither rises nor is lost.
TEST_F(RecordsFlowTest, APuzzleFromACodeIsThatPuzzleAndLeavesTheLevel) {
    const PuzzleId id{6, 0x2345678};
    const uint64_t expected = digestOf(id);
    atLevel(3);
    NextPuzzle = PuzzleInPlay{id, PuzzleOrigin::Replayed};
    game.waitFor(Screen::Title).check([&] {
        EXPECT_EQ(BrickTotalCount, 7);
        EXPECT_EQ(PuzzleDigest(), expected);
    });
    game.hold(plat::key::Enter).solve().waitFor(Screen::Title).check([] {
        EXPECT_EQ(BrickTotalCount, 3);  // not 8: a replay moves no level
        EXPECT_EQ(CurrentPuzzle.origin, PuzzleOrigin::Fresh);
    });
    game.closeWindow();
    ASSERT_TRUE(game.run());
    EXPECT_EQ(storedLevel(), 3);
    const auto records = recordsOnDisk();
    ASSERT_TRUE(records.has_value());
    EXPECT_EQ(records->of(6).inTime, 1);
    ASSERT_EQ(records->of(6).last.size(), 1u);
    EXPECT_EQ(records->of(6).last[0].origin, PuzzleOrigin::Replayed);
    EXPECT_EQ(records->lastPuzzle, id);
}

TEST_F(RecordsFlowTest, QuittingWithAReplayWaitingKeepsThePlayersLevel) {
    atLevel(5);
    NextPuzzle = PuzzleInPlay{{9, 1}, PuzzleOrigin::Replayed};
    game.waitFor(Screen::Title).check([] { EXPECT_EQ(BrickTotalCount, 10); }).closeWindow();
    ASSERT_TRUE(game.run());
    EXPECT_EQ(storedLevel(), 5);
}

TEST_F(RecordsFlowTest, CodesGoThroughTheClipboard) {
    atLevel(2);
    const PuzzleId pasted{8, 12345};
    const uint64_t expected = digestOf(pasted);
    uint64_t before = 0;
    // A wrong code: the reason in the player's language, and nothing changes.
    game.waitFor(Screen::Title).check([&] {
        before = PuzzleDigest();
        hl::clipboard() = "8-0000-0000";
    });
    pressWithControl(plat::key::V).waitFrames(2).check([&] {
        ASSERT_EQ(hl::noticesShown().size(), 1u);
        EXPECT_EQ(hl::noticesShown()[0].text, "Dieser Rätselcode geht nicht auf: Ein Zeichen ist vertippt.");
        EXPECT_EQ(BrickTotalCount, 2);
        EXPECT_EQ(PuzzleDigest(), before);
        hl::clipboard() = " " + PuzzleCode(pasted) + "\n";
    });
    // A good one is the next puzzle at once.
    pressWithControl(plat::key::V).waitFrames(2).check([&] {
        EXPECT_EQ(hl::noticesShown().size(), 1u);
        EXPECT_EQ(BrickTotalCount, 9);
        EXPECT_EQ(PuzzleDigest(), expected);
    });
    // Given up, its code is copied from the solution screen.
    game.hold(plat::key::Enter).waitFor(Screen::Play).hold(plat::key::Escape).waitFor(Screen::Solution);
    game.check([] { hl::clipboard().clear(); });
    pressWithControl(plat::key::C).waitFrames(2).check([&] { EXPECT_EQ(hl::clipboard(), PuzzleCode(pasted)); });
    game.hold(plat::key::Enter).waitFor(Screen::Title).check([] { EXPECT_EQ(BrickTotalCount, 2); });
    game.closeWindow();
    ASSERT_TRUE(game.run());
    EXPECT_EQ(recordsOnDisk()->of(8).givenUp, 1);
}

namespace {

// The records screen is the frame that draws the "Records" headline.
bool recordsScreenShown(const GameDriver& on) {
    for (const auto& call : on.lastFrame())
        if (call.kind == hl::CallKind::Picture && call.picture == "incbin::Images/RecordsWords.png" &&
            call.pictureFrame == static_cast<int32_t>(RecordsWord::Records))
            return true;
    return false;
}

}  // namespace

TEST_F(RecordsFlowTest, TheRecordsScreenShowsEveryLevelAndOffersTodaysPuzzle) {
    atLevel(5);  // level 4
    hl::setToday({2027, 1, 3});
    PuzzleId lastPlayed{4, 1};
    game.waitFor(Screen::Title).check([&] {
        // As if read at start-up: level 4's best is a quarter of its limit.
        PlayerRecords.of(4).bestMs = LevelLimitMs(4) / 4;
        PlayerRecords.of(4).last = {{LevelLimitMs(4) / 2}, {LevelLimitMs(4) * 2}};
        PlayerRecords.lastPuzzle = lastPlayed;
    });
    game.then([] {
        hl::input().presses.push_back({plat::key::R});
        return flow::Step::Done;
    });
    game.waitUntil([&] { return recordsScreenShown(game); }).check([&] {
        std::vector<hl::DrawCall> bars;
        for (const auto& call : game.lastFrame())
            if (call.kind == hl::CallKind::Rect && call.red == 255 && call.green == 204) bars.push_back(call);
        ASSERT_EQ(bars.size(), 1u);  // only level 4 has a best
        EXPECT_FLOAT_EQ(bars[0].w * bars[0].scaleX, 220.0f * 0.25f * GlobalScale);
        int32_t late = 0, inTime = 0;
        for (const auto& call : game.lastFrame()) {
            if (call.kind != hl::CallKind::Rect) continue;
            if (call.red == 230 && call.green == 60) ++late;
            if (call.red == 90 && call.green == 220) ++inTime;
        }
        EXPECT_EQ(inTime, 1);
        EXPECT_EQ(late, 1);
        hl::clipboard().clear();
    });
    pressWithControl(plat::key::C).waitFrames(2).check([&] { EXPECT_EQ(hl::clipboard(), PuzzleCode(lastPlayed)); });
    // Down to level 5, Enter: its puzzle of the day is the next, and the title comes back.
    game.then([] {
        hl::input().presses.push_back({plat::key::Down});
        return flow::Step::Done;
    });
    const PuzzleId today{5, DailySeed(2027, 1, 3, 5)};
    const uint64_t expected = digestOf(today);
    game.hold(plat::key::Enter).waitFor(Screen::Title).waitFrames(2).check([&] {
        EXPECT_FALSE(recordsScreenShown(game));
        EXPECT_EQ(CurrentPuzzle, (PuzzleInPlay{today, PuzzleOrigin::Daily}));
        EXPECT_EQ(BrickTotalCount, 6);
        EXPECT_EQ(PuzzleDigest(), expected);
    });
    game.hold(plat::key::Enter).solve().waitFor(Screen::Title).check([&] {
        EXPECT_EQ(BrickTotalCount, 5);  // today's puzzle moves no level either
        EXPECT_EQ(DailyTimeOn(PlayerRecords, 5, {2027, 1, 3}), PlayerRecords.of(5).bestMs);
        EXPECT_EQ(PlayerRecords.of(5).last.back().origin, PuzzleOrigin::Daily);
        reached = true;
    });
    game.closeWindow();
    ASSERT_TRUE(game.run());
    EXPECT_TRUE(reached);
}

TEST_F(RecordsFlowTest, TheTitleShowsTheTimeOfASolveInTimeAndANewBest) {
    atLevel(2);
    const auto glyphsDrawn = [&] {
        return game.picturesDrawnInLastFrame("incbin::Images/RecordsGlyphs.png");
    };
    const auto newBestShown = [&] {
        for (const auto& call : game.lastFrame())
            if (call.picture == "incbin::Images/RecordsWords.png" && call.pictureFrame == 0) return true;
        return false;
    };
    game.waitFor(Screen::Title).check([&] { EXPECT_EQ(glyphsDrawn(), 0); });
    game.check([] { PlayerRecords.of(1).bestMs = 10 * 60 * 1000; });  // a slow best to beat
    game.hold(plat::key::Enter).solve().waitFor(Screen::Title).waitFrames(1).check([&] {
        ASSERT_TRUE(LastSolve.has_value());
        EXPECT_EQ(glyphsDrawn(), static_cast<int32_t>(TimeText(LastSolve->ms).size()));
        EXPECT_TRUE(newBestShown());
        reached = true;
    });
    game.closeWindow();
    ASSERT_TRUE(game.run());
    EXPECT_TRUE(reached);
}

// A game controller reaches the records too: Y (the R key) opens them, B
// (Escape) goes back.
TEST_F(RecordsFlowTest, TheControllerOpensAndLeavesTheRecords) {
    atLevel(3);
    const auto tap = [&](plat::detail::PadButton button) {
        auto frame = std::make_shared<int32_t>(0);
        game.then([button, frame] {
            if ((*frame)++ == 0) hl::pad().press(button);
            else hl::pad().release(button);
            return *frame < 3 ? flow::Step::Again : flow::Step::Done;
        });
    };
    game.waitFor(Screen::Title);
    tap(plat::detail::PadButton::Y);
    game.waitUntil([&] { return recordsScreenShown(game); });
    tap(plat::detail::PadButton::B);
    game.waitFrames(3).check([&] {
        EXPECT_FALSE(recordsScreenShown(game));
        EXPECT_EQ(game.screen(), Screen::Title);
        EXPECT_TRUE(hl::questionsAsked().empty());  // the B that left is not the title's Escape
        reached = true;
    });
    game.closeWindow();
    ASSERT_TRUE(game.run());
    EXPECT_TRUE(reached);
}

// The bar's records icon opens them; the click that did so does not close
// them again, a fresh click does.
TEST_F(RecordsFlowTest, TheRecordsIconOpensThemAndAClickLeaves) {
    atLevel(3);
    game.waitFor(Screen::Title).clickIcon(RecordsIcon, IconBarWidthAtStartUp);
    game.waitUntil([&] { return recordsScreenShown(game); }).waitFrames(10).check([&] {
        EXPECT_TRUE(recordsScreenShown(game));
    });
    game.click(500, 300).waitFrames(3).check([&] {
        EXPECT_FALSE(recordsScreenShown(game));
        EXPECT_EQ(game.screen(), Screen::Title);
        reached = true;
    });
    game.closeWindow();
    ASSERT_TRUE(game.run());
    EXPECT_TRUE(reached);
}

// Every rectangle of the screen where it belongs at every scale: the bars and
// the chosen row grow with the window, once, and stay inside it.
TEST_F(RecordsFlowTest, TheRecordsScreenIsDrawnToScale) {
    struct Case {
        int32_t display;
        float scale;
    };
    for (const Case c : {Case{600, 0.5f}, Case{1080, 1.0f}, Case{2160, 2.0f}}) {
        const float scale = c.scale;  // a plain name the checks below can take
        SCOPED_TRACE(c.display);
        SetUp();
        hl::setDisplayHeight(c.display);
        atLevel(5);
        GameDriver run;
        run.waitFor(Screen::Title).check([] {
            PlayerRecords.of(4).bestMs = LevelLimitMs(4) / 4;
            PlayerRecords.of(4).last = {{LevelLimitMs(4) / 2}, {LevelLimitMs(4) * 2}};
        });
        run.then([] {
            hl::input().presses.push_back({plat::key::R});
            return flow::Step::Done;
        });
        run.waitUntil([&] { return recordsScreenShown(run); }).check([&] {
            EXPECT_EQ(GlobalScale, scale);
            float gold = 0.0f, widest = 0.0f;
            for (const auto& call : run.lastFrame()) {
                // Not the time bar, which reaches past the window's edge as on every screen.
                if (call.kind != hl::CallKind::Rect || call.x >= 960.0f * scale) continue;
                const float w = call.w * call.scaleX, h = call.h * call.scaleY;
                EXPECT_GE(call.x, 0.0f);
                EXPECT_LE(call.x + w, 1008.0f * scale);
                EXPECT_LE(call.y + h, 960.0f * scale);
                if (call.red == 255 && call.green == 204) gold = w;
                widest = std::max(widest, w);
            }
            EXPECT_FLOAT_EQ(gold, 220.0f * 0.25f * scale);
            EXPECT_FLOAT_EQ(widest, 920.0f * scale);  // the chosen row
            reached = true;
        });
        run.closeWindow();
        ASSERT_TRUE(run.run());
        EXPECT_TRUE(reached);
        reached = false;
    }
}
