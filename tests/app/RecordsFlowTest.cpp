// Records, codes and replays through the real screen loops.
#include "app/PuzzleInPlay.h"
#include "app/RecordsFile.h"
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
        CalmPlay = way == Way::Calm ? 1 : 0;
        PuzzleId played;
        run.waitFor(Screen::Title).hold(plat::key::Enter).waitFor(Screen::Play);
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
