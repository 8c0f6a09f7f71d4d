/*
 * Grows single pieces with TBricks::build and checks the cells, the piece's own candidates and the
 * two shared lists, AllPointList for taken cells and AllPointCandidats for the frontier. The lists
 * may be unset, in which case build starts them, or be filled beforehand to place the piece among
 * taken cells. Bloody_whole is the flag that a hole was closed or a piece got stuck. The draws are
 * scripted where a certain shape is needed and seeded in the last test, which compares the
 * frontier with one worked out from scratch.
 */
#include "puzzle/TBricks.h"

#include "support/Cells.h"
#include "support/Fixture.h"
#include "support/Growth.h"

#include <algorithm>
#include <array>

namespace {

using plat::headless::scriptRandomInts;

class TBricksBuild : public HeadlessTest {
protected:
    const std::array<int32_t, 3> red{200, 0, 0};
};

// The expected order of the sides, right, below, left, above, matters: scripted draws are indexes
// into this list. A reordering would change the shapes in other tests.
TEST_F(TBricksBuild, OneCellPieceStartsBothSharedLists) {
    auto piece = TBricks::build(10, 10, 1, red);
    const Cells start{{10, 10}};
    const Cells sides{{11, 10}, {10, 11}, {9, 10}, {10, 9}};
    EXPECT_EQ(cellsOf(*piece->PointList), start);
    EXPECT_EQ(cellsOf(*piece->MemoPointList), start);
    // Two separate lists, so that moving the piece on the field leaves its solved place untouched.
    EXPECT_NE(piece->PointList, piece->MemoPointList);
    EXPECT_EQ(cellsOf(*TBricks::AllPointList), start);
    EXPECT_EQ(cellsOf(*TBricks::AllPointCandidats), sides);
    EXPECT_EQ(cellsOf(*piece->Candidats), sides);
    EXPECT_EQ(piece->Count, 1);
    EXPECT_EQ(piece->Activ_Sensor, 0);
    EXPECT_EQ(Bloody_whole, 0);
}

TEST_F(TBricksBuild, SecondCellIsTheDrawnCandidateAndItsSidesJoinTheFrontier) {
    // Entry 0 is (11,10). It leaves the list, and its own free sides are added at the end.
    scriptRandomInts({0});
    auto rgb = red;
    auto piece = TBricks::build(10, 10, 2, rgb);
    rgb[0] = 1;  // the colour was copied
    EXPECT_EQ(piece->RGB, red);
    EXPECT_EQ(cellsOf(*piece->PointList), (Cells{{10, 10}, {11, 10}}));
    EXPECT_EQ(cellsOf(*piece->MemoPointList), (Cells{{10, 10}, {11, 10}}));
    const Cells frontier{{10, 11}, {9, 10}, {10, 9}, {12, 10}, {11, 11}, {11, 9}};
    EXPECT_EQ(cellsOf(*TBricks::AllPointCandidats), frontier);
    EXPECT_EQ(cellsOf(*piece->Candidats), frontier);
}

// After (11,10) joins, the list is (10,11), (9,10), (10,9), (12,10), (11,11), (11,9), so draw 4
// takes (11,11).
TEST_F(TBricksBuild, ACellTouchingTwoPieceCellsStandsTwiceAmongTheCandidates) {
    // (10,10) → (11,10) → (11,11): (10,11) now touches (10,10) and (11,11).
    scriptRandomInts({0, 4});
    auto piece = TBricks::build(10, 10, 3, red);
    ASSERT_EQ(cellsOf(*piece->PointList), (Cells{{10, 10}, {11, 10}, {11, 11}}));
    auto& candidates = *piece->Candidats;
    ASSERT_GE(candidates.find(10, 11), 0);
    EXPECT_NE(candidates.find(10, 11), candidates.findLast(10, 11));
    EXPECT_EQ(cellsOf(*TBricks::AllPointCandidats), cellsOf(candidates));
    // The positions above show at least two entries. The number removed shows that there are
    // exactly two.
    EXPECT_EQ(candidates.removePoint(10, 11), 2);
}

// A U of taken cells around (10,10) open at the bottom, with the frontier
// entries that the U's growth would have left.
void seedNotch() {
    // The lists are flat x, y pairs. (10,10) has three taken neighbours and so stands in the
    // frontier three times.
    TBricks::AllPointList = listOf({9, 10, 9, 9, 10, 9, 11, 9, 11, 10});
    TBricks::AllPointCandidats = listOf({10, 10, 10, 10, 10, 10, 9, 11, 11, 11, 8, 10, 12, 10});
}

// Taking the start cell has to drop all three of its entries, not just one. Its one free side,
// (10,11), is then added at the end.
TEST_F(TBricksBuild, StartCellLeftoversAreCleanedUp) {
    seedNotch();
    auto piece = TBricks::build(10, 10, 1, red);
    EXPECT_EQ(piece->PointList->Count, 1);
    EXPECT_EQ(TBricks::AllPointCandidats->find(10, 10), -1);
    for (const auto& [x, y] : cellsOf(*TBricks::AllPointCandidats))
        EXPECT_EQ(TBricks::AllPointList->find(x, y), -1) << "taken cell (" << x << ", " << y << ") left in the frontier";
    EXPECT_EQ(cellsOf(*TBricks::AllPointCandidats), (Cells{{9, 11}, {11, 11}, {8, 10}, {12, 10}, {10, 11}}));
    EXPECT_EQ(Bloody_whole, 0);
}

TEST_F(TBricksBuild, AHoleRightAfterStartLeftoversIsFoundToo) {
    // Taken: a ring around (10,10) except its bottom (10,11), which is the
    // start cell; (10,11) has two more entries, followed by the hole's.
    TBricks::AllPointList = listOf({9, 10, 10, 9, 11, 10, 9, 11, 11, 11});
    TBricks::AllPointCandidats = listOf({10, 11, 10, 11, 10, 11, 10, 10, 10, 10, 10, 10, 8, 10});
    TBricks::build(10, 11, 1, red);
    EXPECT_EQ(Bloody_whole, 1);
    // Seven entries shrink to two: three go with the start cell and three with the hole at
    // (10,10). (8,10) stays and (10,12) is new.
    EXPECT_EQ(cellsOf(*TBricks::AllPointCandidats), (Cells{{8, 10}, {10, 12}}));
}

TEST_F(TBricksBuild, ASevenCellRingClosesAHoleByItself) {
    // Around (11,11) from the corner (10,10), leaving the corner (12,10) out.
    const Cells ring{{10, 11}, {10, 12}, {11, 12}, {12, 12}, {12, 11}, {11, 10}};
    const auto draws = drawsToGrow(10, 10, ring);
    ASSERT_EQ(std::count(draws.begin(), draws.end(), -1), 0);
    ASSERT_EQ(Bloody_whole, 0);
    // Unset again so that build starts as a first piece and the draws index the same candidates as
    // when they were worked out.
    TBricks::AllPointList.reset();
    TBricks::AllPointCandidats.reset();
    scriptRandomInts(draws);
    auto piece = TBricks::build(10, 10, 7, red);
    EXPECT_EQ(piece->PointList->Count, 7);
    EXPECT_EQ(Bloody_whole, 1);
    EXPECT_EQ(TBricks::AllPointCandidats->find(11, 11), -1);
    // (12,10) touches two ring cells but is still open to the right and above, so it remains a
    // candidate.
    EXPECT_GE(TBricks::AllPointCandidats->find(12, 10), 0);
}

TEST_F(TBricksBuild, APieceWalledInStopsShortAndFlagsTheAttempt) {
    // (10,10) inside a closed pocket of two free cells: (10,10) and (11,10).
    TBricks::AllPointList = listOf({9, 10, 10, 9, 11, 9, 12, 10, 11, 11, 10, 11});
    TBricks::AllPointCandidats = listOf({10, 10, 10, 10, 10, 10, 11, 10, 11, 10, 11, 10});
    scriptRandomInts({0});
    auto piece = TBricks::build(10, 10, 5, red);
    // Five cells were asked for and two fit. Once the candidates run out the piece ends short, and
    // the flag tells the caller to give up the attempt.
    EXPECT_EQ(Bloody_whole, 1);
    EXPECT_EQ(cellsOf(*piece->PointList), (Cells{{10, 10}, {11, 10}}));
    EXPECT_EQ(piece->Candidats->Count, 0);
}

TEST_F(TBricksBuild, GrownPiecesAreConnectedAndTheFrontierIsExact) {
    for (int32_t seed = 0; seed < 200; ++seed) {
        plat::seedRandom(seed);
        TBricks::AllPointList.reset();
        TBricks::AllPointCandidats.reset();
        Bloody_whole = 0;
        auto piece = TBricks::build(10, 10, 7, red);
        const auto cells = cellsOf(*piece->PointList);
        ASSERT_EQ(cells.size(), 7u);
        // Cells are listed in the order of growth, so looking back at earlier ones is enough to
        // prove the piece connected.
        for (size_t k = 1; k < cells.size(); ++k) {
            // each cell touches an earlier one on a side
            const bool joined = std::any_of(cells.begin(), cells.begin() + static_cast<long>(k), [&](auto c) {
                return std::abs(c.first - cells[k].first) + std::abs(c.second - cells[k].second) == 1;
            });
            EXPECT_TRUE(joined) << "seed " << seed << " cell " << k;
        }
        EXPECT_EQ(cellsOf(*TBricks::AllPointList), cells);
        // A closed hole is taken out of the frontier, while the list worked out below would still
        // contain it, so such shapes are left out.
        if (Bloody_whole == 1) continue;
        // every entry is a free side neighbour, counted once per taken neighbour
        Cells expected;
        for (const auto& [x, y] : cells)
            for (auto [nx, ny] : {std::pair{x + 1, y}, {x, y + 1}, {x - 1, y}, {x, y - 1}})
                if (std::find(cells.begin(), cells.end(), std::pair{nx, ny}) == cells.end()) expected.emplace_back(nx, ny);
        auto frontier = cellsOf(*TBricks::AllPointCandidats);
        // Sorting removes the order of growth but keeps repeated entries, so the counts are
        // compared too.
        std::sort(expected.begin(), expected.end());
        std::sort(frontier.begin(), frontier.end());
        EXPECT_EQ(frontier, expected) << "seed " << seed;
    }
}

}  // namespace
