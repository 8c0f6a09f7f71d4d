// A player that solves generated puzzles through the mouse and keyboard
// alone: every piece is turned and dragged from its scattered cells to its
// cells in the solution, and the win must come with the last covered cell.
#include "puzzle/Generator.h"

#include "support/PlayFixture.h"

#include <optional>

namespace {

using List = std::shared_ptr<TPointList>;

class SolverBot : public PlayTest, public ::testing::WithParamInterface<int32_t> {
protected:
    // Quarter turns (each as a space would turn it) that bring the shape of
    // `from` to the orientation of `to`.
    static std::optional<int32_t> turnsBetween(const TPointList& from, const TPointList& to) {
        for (int32_t q = 0; q < 4; ++q) {
            List turned = from.copy(from);
            for (int32_t t = 0; t < q; ++t) turned = turned->getRotatedPointList(1, 0);
            const auto a = turned->getMovedPointList(-turned->Array_x[0], -turned->Array_y[0]);
            const auto b = to.getMovedPointList(-to.Array_x[0], -to.Array_y[0]);
            if (cellsOf(*a) == cellsOf(*b)) return q;
        }
        return std::nullopt;
    }

    bool fits(const TPointList& cells, size_t self) const {
        const auto box = cells.getBorderPoints();
        if (box[0] < 0 || box[1] < 0 || box[2] >= cell_count || box[3] >= cell_count) return false;
        for (size_t j = 0; j < Bricks.size(); ++j)
            if (j != self && cells.collide(*Bricks[j]->PointList) == 1) return false;
        return true;
    }

    // The turns of a plan, about cell p from `start`: q spaces, or for three
    // quarter turns one step of the wheel downward.
    std::vector<int32_t> directions(int32_t q) const { return q == 3 ? std::vector<int32_t>{-1} : std::vector<int32_t>(static_cast<size_t>(q), 1); }

    bool turnsFit(List cells, int32_t p, const std::vector<int32_t>& dirs, size_t self) const {
        for (const int32_t d : dirs) {
            cells = cells->getRotatedPointList(d, p);
            if (!fits(*cells, self)) return false;
        }
        return true;
    }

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

    // Solves piece i if some plan fits; returns the frame of its last action.
    // dragFirst tries the plan that ends with a turn before the other.
    std::optional<int32_t> solve(size_t i, bool dragFirst) {
        auto& piece = *Bricks[i];
        const auto q = turnsBetween(*piece.PointList, *piece.MemoPointList);
        EXPECT_TRUE(q) << "piece " << i << " is not its solution turned";
        if (!q) return std::nullopt;
        const auto dirs = directions(*q);
        const auto& solved = *piece.MemoPointList;
        for (const bool turnFirst : {!dragFirst, dragFirst}) {
            for (int32_t p = 0; p < piece.PointList->Count; ++p) {
                const int32_t sx = solved.Array_x[static_cast<size_t>(p)];
                const int32_t sy = solved.Array_y[static_cast<size_t>(p)];
                if (turnFirst) {
                    if (!turnsFit(piece.PointList, p, dirs, i)) continue;
                    if (!dirs.empty()) turn(i, p, dirs);
                    return dragCell(i, p, sx, sy);
                }
                // drag so that cell p lands on its place, then turn about it
                const auto moved = piece.PointList->getMovedPointList(
                    sx - piece.PointList->Array_x[static_cast<size_t>(p)], sy - piece.PointList->Array_y[static_cast<size_t>(p)]);
                if (!fits(*moved, i) || !turnsFit(moved, p, dirs, i)) continue;
                const int32_t dropped = dragCell(i, p, sx, sy);
                return dirs.empty() ? dropped : turn(i, p, dirs);
            }
        }
        return std::nullopt;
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
