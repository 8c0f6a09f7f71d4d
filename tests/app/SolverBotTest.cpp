// A player that solves generated puzzles through the mouse and keyboard
// alone: every piece is turned and dragged from its scattered cells to its
// cells in the solution, and the win must come with the last covered cell.
#include "puzzle/Generator.h"

#include "support/PieceSolver.h"
#include "support/PlayFixture.h"

#include <optional>

namespace {

class SolverBot : public PlayTest, public ::testing::WithParamInterface<int32_t> {
protected:
    // Frames that turn piece i about cell p; the mouse rests there already.
    int32_t turn(size_t i, int32_t p, const std::vector<int32_t>& dirs) {
        auto& piece = *Bricks[i];
        const auto at = pixel(piece.PointList->Array_x[static_cast<size_t>(p)], piece.PointList->Array_y[static_cast<size_t>(p)]);
        frame({at});
        int32_t last = -1;
        for (const int32_t d : dirs) {
            while (d < 0 && piece.rotating != 0) frame({at});
            auto expected = piece.PointList->getRotatedPointList(d, p);
            last = d > 0 ? frame({at, {}, 0, {' '}}) : frame({at, {}, -1});
            EXPECT_EQ(cellsOf(*piece.PointList), cellsOf(*expected)) << "turn refused";
        }
        return last;
    }

    int32_t dragCell(size_t i, int32_t p, int32_t tx, int32_t ty) {
        auto& piece = *Bricks[i];
        const int32_t cx = piece.PointList->Array_x[static_cast<size_t>(p)];
        const int32_t cy = piece.PointList->Array_y[static_cast<size_t>(p)];
        const auto expected = piece.PointList->getMovedPointList(tx - cx, ty - cy);
        const int32_t f = drag(cx, cy, tx - cx, ty - cy, 1 + static_cast<int32_t>(i % 2));
        EXPECT_EQ(cellsOf(*piece.PointList), cellsOf(*expected)) << "drop refused";
        return f;
    }

    // Carries out the plan for piece i; returns the frame of its last action.
    // carryFirst tries the plans that end with a turn before the others.
    std::optional<int32_t> solve(size_t i, bool carryFirst) {
        const auto plan = PlanPiece(i, {.wheelForThreeTurns = true, .carryFirst = carryFirst});
        if (!plan || plan->aside) return std::nullopt;
        const auto [x, y] = plan->to;
        if (plan->turnFirst) {
            if (!plan->turns.empty()) turn(i, plan->cell, plan->turns);
            return dragCell(i, plan->cell, x, y);
        }
        const int32_t dropped = dragCell(i, plan->cell, x, y);
        return plan->turns.empty() ? dropped : turn(i, plan->cell, plan->turns);
    }

    bool covered() const {
        int32_t n = 0;
        for (const auto& piece : Bricks)
            for (const auto& [x, y] : cellsOf(*piece->PointList)) n += TBricks::AllPointList->find(x, y) >= 0 ? 1 : 0;
        return n == TBricks::AllPointList->Count;
    }
};

TEST_P(SolverBot, SolvesEveryPuzzleAndWinsWithTheLastCell) {
    BrickTotalCount = GetParam();
    stopWhenWon = true;
    for (int32_t seed = 0; seed < 12; ++seed) {
        SCOPED_TRACE("clock " + std::to_string(seed));
        plat::headless::clock() = 20000 + 104729 * seed;
        BuildBrickCombination();
        GuessTime = plat::clockMs();
        wonAtPresent.clear();
        const int32_t wonSounds = plays("won");

        std::vector<size_t> open;
        for (size_t i = 0; i < Bricks.size(); ++i) open.push_back(i);
        bool won = false;
        try {
            while (!open.empty()) {
                bool progress = false;
                for (auto it = open.begin(); it != open.end(); ++it) {
                    // the last piece ends with a turn where it can, so that
                    // both ways of covering the last cell are played
                    if (solve(*it, open.size() == 1)) {
                        open.erase(it);
                        progress = true;
                        break;
                    }
                }
                ASSERT_TRUE(progress) << open.size() << " pieces have no way in";
                ASSERT_FALSE(HasFailure());
            }
        } catch (const StopAtPresent&) {
            won = true;
        }
        ASSERT_TRUE(won) << "all pieces in place and no win";
        EXPECT_EQ(open.size(), 1u) << "won with pieces still out";
        EXPECT_TRUE(covered());
        EXPECT_EQ(std::count(wonAtPresent.begin(), wonAtPresent.end(), 1), 1);
        EXPECT_EQ(plays("won"), wonSounds + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, SolverBot, ::testing::Range(2, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
