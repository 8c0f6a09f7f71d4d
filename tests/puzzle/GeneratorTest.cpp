/*
 * Generates puzzles on the headless platform and checks them against the rules of their level. A
 * test sets BrickTotalCount, steers the random numbers by clock, by script or by seed, and calls
 * BuildBrickCombination, which leaves its result in globals such as Bricks and
 * TBricks::AllPointList. expectSoundPuzzle reads those globals, so it describes the latest build
 * only. Further tests call RandomMove and Permutation directly, and digests pin the exact puzzle a
 * seed gives.
 */
#include "puzzle/Generator.h"

#include "puzzle/TBricks.h"
#include "support/Cells.h"
#include "support/Fixture.h"
#include "support/Growth.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

using plat::headless::scriptRandomInts;

struct LevelRule {
    int32_t pieces;
    // Greatest width and height of the target in cells, both ends counted.
    int32_t limit;
    int32_t totalLen;
};
// Sorted by pieces from 2 up without a gap, because the seeded test finds its rule at index level
// - 2: level 5 is entry 3, {5, 7, 64000}.
const LevelRule kLevels[] = {{2, 4, 15000},  {3, 5, 22000},  {4, 6, 36000},   {5, 7, 64000},    {6, 7, 120000},
                             {7, 8, 232000}, {8, 8, 456000}, {9, 9, 904000}, {10, 10, 1800000}};

using CellSet = std::set<std::pair<int32_t, int32_t>>;

// Drops order and duplicates, so callers compare the set's size with Count to notice a cell listed
// twice.
CellSet setOf(const TPointList& list) {
    const auto cells = cellsOf(list);
    return {cells.begin(), cells.end()};
}

bool sideNeighbourOf(const CellSet& shape, std::pair<int32_t, int32_t> c) {
    const auto [x, y] = c;
    return shape.contains({x + 1, y}) || shape.contains({x - 1, y}) || shape.contains({x, y + 1}) ||
           shape.contains({x, y - 1});
}

// Some quarter turn q (0..3, each turn as getRotatedPointList(1, 0) does it)
// and shift carry `from` onto `to` index by index.
bool congruent(const TPointList& from, const TPointList& to) {
    // Offsets are taken from cell 0, so an empty list has nothing to measure from and is refused.
    if (from.Count != to.Count || from.Count == 0) return false;
    for (int q = 0; q < 4; ++q) {
        bool all = true;
        for (size_t k = 0; all && k < static_cast<size_t>(from.Count); ++k) {
            int32_t dx = from.Array_x[k] - from.Array_x[0], dy = from.Array_y[k] - from.Array_y[0];
            // One quarter turn: (1, 0) becomes (0, -1), then (-1, 0), then (0, 1). There is no
            // mirroring, so a flipped piece is not congruent unless a turn gives the same cells in
            // the same order.
            for (int t = 0; t < q; ++t) std::tie(dx, dy) = std::pair{dy, -dx};
            all = to.Array_x[k] - to.Array_x[0] == dx && to.Array_y[k] - to.Array_y[0] == dy;
        }
        if (all) return true;
    }
    return false;
}

// Everything a freshly generated puzzle promises.
void expectSoundPuzzle(const LevelRule& rule, int32_t seed) {
    // The seed serves only as a label here; nothing is generated from it.
    SCOPED_TRACE("level " + std::to_string(rule.pieces) + ", clock " + std::to_string(seed));
    // A failed ASSERT leaves only this function, not the test that called it; a caller that goes
    // on to more puzzles has to look at HasFailure itself.
    ASSERT_EQ(Bricks.size(), static_cast<size_t>(rule.pieces));
    const auto& target = *TBricks::AllPointList;
    const CellSet shape = setOf(target);
    EXPECT_EQ(shape.size(), static_cast<size_t>(target.Count)) << "a target cell stands twice";

    // solved places: disjoint, cover the target exactly; piece 0 starts at the centre
    CellSet solved;
    // Counts cells with repeats while the set keeps each once; the two totals differ as soon as
    // two pieces claim the same cell.
    size_t solvedCells = 0;
    std::set<std::array<int32_t, 3>> colours;
    for (const auto& piece : Bricks) {
        ASSERT_TRUE(piece);
        EXPECT_GE(piece->Count, 3);
        EXPECT_LE(piece->Count, 7);
        EXPECT_EQ(piece->MemoPointList->Count, piece->Count);
        EXPECT_EQ(piece->Activ_Sensor, 0);
        const auto cells = setOf(*piece->MemoPointList);
        solved.insert(cells.begin(), cells.end());
        solvedCells += static_cast<size_t>(piece->MemoPointList->Count);
        EXPECT_NE(std::find(BrickColours.begin(), BrickColours.end(), piece->RGB), BrickColours.end());
        colours.insert(piece->RGB);
    }
    EXPECT_EQ(solvedCells, solved.size()) << "pieces overlap in the solution";
    EXPECT_EQ(solved, shape);
    EXPECT_EQ(colours.size(), Bricks.size()) << "two pieces share a colour";
    EXPECT_EQ(Bricks[0]->MemoPointList->get(0), (std::array<int32_t, 2>{10, 10}));

    // box within the level's limit, no one-cell hole
    const auto box = target.getBorderPoints();
    // The difference is one less than the width, hence the strict comparison: with limit 4,
    // columns 10 to 13 give 3 and pass, 10 to 14 give 4 and fail.
    EXPECT_LT(box[2] - box[0], rule.limit);
    EXPECT_LT(box[3] - box[1], rule.limit);
    for (int32_t x = box[0]; x <= box[2]; ++x)
        for (int32_t y = box[1]; y <= box[3]; ++y)
            if (!shape.contains({x, y})) {
                // Only a single enclosed cell counts. In a hole of two cells each has the other as
                // a free neighbour, so that passes.
                EXPECT_FALSE(shape.contains({x + 1, y}) && shape.contains({x - 1, y}) &&
                             shape.contains({x, y + 1}) && shape.contains({x, y - 1}))
                    << "hole at (" << x << ", " << y << ")";
            }

    // the frontier: every free side neighbour, once per taken neighbour
    std::multiset<std::pair<int32_t, int32_t>> expectedFrontier, frontier;
    // Repeats matter, hence the multiset: for the shape (10,10), (11,10), (11,11) the free cell
    // (10,11) touches two taken cells and must stand in the frontier twice.
    for (const auto& [x, y] : shape)
        for (auto n : {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}})
            if (!shape.contains(n)) expectedFrontier.insert(n);
    for (const auto& c : cellsOf(*TBricks::AllPointCandidats)) frontier.insert(c);
    EXPECT_EQ(frontier, expectedFrontier);

    // scattered: the same piece turned and moved, inside 1..18, clear of the
    // shape, its sides and every other piece
    CellSet scattered;
    for (const auto& piece : Bricks) {
        EXPECT_TRUE(congruent(*piece->MemoPointList, *piece->PointList));
        for (const auto& c : cellsOf(*piece->PointList)) {
            EXPECT_GE(std::min(c.first, c.second), 1);
            EXPECT_LE(std::max(c.first, c.second), 18);
            EXPECT_FALSE(shape.contains(c));
            // Touching the shape by a corner is allowed. Between scattered pieces only a shared
            // cell is refused; they may lie side by side.
            EXPECT_FALSE(sideNeighbourOf(shape, c)) << "(" << c.first << ", " << c.second << ") touches the shape";
            EXPECT_TRUE(scattered.insert(c).second) << "two pieces share (" << c.first << ", " << c.second << ")";
        }
    }

    EXPECT_EQ(Won, 0);
    EXPECT_EQ(ToLate, 0);
    EXPECT_EQ(Bloody_whole, 0);
    EXPECT_EQ(TotalLen, rule.totalLen);
}

class GeneratorByLevel : public HeadlessTest, public ::testing::WithParamInterface<LevelRule> {};

TEST_P(GeneratorByLevel, EveryPuzzleIsSoundAndShapesReachTheBoxLimit) {
    const auto rule = GetParam();
    BrickTotalCount = rule.pieces;
    int32_t widest = 0;
    for (int32_t seed = 0; seed < 150; ++seed) {
        plat::headless::clock() = 5000 + 7919 * seed;  // Permutation seeds from the clock
        // Left as if a game had just ended; expectSoundPuzzle wants both back at 0, so the build
        // itself must reset them.
        Won = 2;
        ToLate = 1;
        EXPECT_EQ(BuildBrickCombination(), 0);
        expectSoundPuzzle(rule, seed);
        // Stops at the first broken puzzle, since a failed ASSERT in the helper does not end this
        // loop.
        if (HasFailure()) return;
        const auto box = TBricks::AllPointList->getBorderPoints();
        widest = std::max({widest, box[2] - box[0] + 1, box[3] - box[1] + 1});
    }
    // A wider box has already failed in expectSoundPuzzle, so this catches the opposite: 150
    // puzzles of which none fills the allowed width or height.
    EXPECT_EQ(widest, rule.limit) << "the limit is stricter than the level allows";
}

INSTANTIATE_TEST_SUITE_P(Levels, GeneratorByLevel, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param.pieces); });

class GeneratorScripted : public HeadlessTest {
protected:
    // Permutation(3) below uses two scripted draws, one fewer than its elements; nine therefore
    // settle an order of ten. The block is scripted once, ahead of every attempt at the pieces.
    static constexpr int32_t kPermutationDraws = 9;
    std::vector<int32_t> script;

    void permutation() { script.insert(script.end(), kPermutationDraws, 0); }
    // Piece 0 a bar (10,10)–(12,10); piece 1 from frontier entry 0, (10,11),
    // a bar to (12,11). Accepted at level 2.
    void twoBars() {
        // Piece 0 draws its size, 3, then one number for each further cell. Piece 1 first draws
        // its frontier entry, then its size and cells in the same way.
        script.insert(script.end(), {3, 0, 3});
        script.insert(script.end(), {0, 3, 0, 2});
    }
};

TEST_F(GeneratorScripted, TheScriptedBarsAreThePuzzle) {
    BrickTotalCount = 2;
    permutation();
    twoBars();
    scriptRandomInts(script);
    BuildBrickCombination();
    EXPECT_EQ(cellsOf(*Bricks[0]->MemoPointList), (Cells{{10, 10}, {11, 10}, {12, 10}}));
    EXPECT_EQ(cellsOf(*Bricks[1]->MemoPointList), (Cells{{10, 11}, {11, 11}, {12, 11}}));
    expectSoundPuzzle(kLevels[0], 0);
}

TEST_F(GeneratorScripted, AFirstPieceThatClosesAHoleEndsTheAttemptAtOnce) {
    BrickTotalCount = 2;
    permutation();
    // With the start at (10,10) these cells enclose (11,11). The order counts: each cell touches
    // an earlier one, and the hole closes only with the last, (11,10).
    const Cells ring{{10, 11}, {10, 12}, {11, 12}, {12, 12}, {12, 11}, {11, 10}};
    const auto draws = drawsToGrow(10, 10, ring);
    // The size draw: the start cell and the six of the ring.
    script.push_back(7);
    script.insert(script.end(), draws.begin(), draws.end());
    // Had the attempt gone on to a second piece, that piece would eat the
    // next attempt's draws and the bars would not come out.
    twoBars();
    scriptRandomInts(script);
    BuildBrickCombination();
    EXPECT_EQ(cellsOf(*Bricks[0]->MemoPointList), (Cells{{10, 10}, {11, 10}, {12, 10}}));
    EXPECT_EQ(cellsOf(*Bricks[1]->MemoPointList), (Cells{{10, 11}, {11, 11}, {12, 11}}));
}

TEST_F(GeneratorScripted, AScatterWithNoPlaceStartsANewGeneration) {
    BrickTotalCount = 2;
    // Twenty failed tries stay below the limit, so the scripted bars survive and are scattered
    // later; RandomMoveTries failures use up the limit, and the whole puzzle is built anew.
    for (const int32_t failures : {20, TBricks::RandomMoveTries}) {
        SCOPED_TRACE(failures);
        script.clear();
        permutation();
        twoBars();
        // unturned and unmoved: every try lands on the shape
        for (int32_t t = 0; t < failures; ++t) script.insert(script.end(), {0, 0, 0});
        scriptRandomInts(script);
        BuildBrickCombination();
        const bool barsKept = cellsOf(*Bricks[0]->MemoPointList) == Cells{{10, 10}, {11, 10}, {12, 10}};
        EXPECT_EQ(barsKept, failures < TBricks::RandomMoveTries);
        expectSoundPuzzle(kLevels[0], failures);
    }
}

using Scatter = HeadlessTest;

TEST_F(Scatter, RandomMoveGivesUpOnAFieldWithoutRoom) {
    // Everything but one corner of the scatter area is shape.
    auto full = TPointList::build();
    // Leaves only (1,1), (1,2), (2,1) and (2,2) free.
    for (int32_t x = 1; x <= 18; ++x)
        for (int32_t y = 1; y <= 18; ++y)
            if (x > 2 || y > 2) full->add(x, y, -1);
    TBricks::AllPointList = full;
    // In a generated puzzle this list holds the free cells beside the shape, which here would be
    // three of the four left. Empty, it keeps the corner open for the L below.
    TBricks::AllPointCandidats = TPointList::build();
    auto piece = std::make_shared<TBricks>();
    piece->PointList = listOf({30, 30, 31, 30, 32, 30});  // three in a row fit nowhere in 2 × 2
    Bricks = {piece};
    BrickTotalCount = 1;
    EXPECT_EQ(piece->RandomMove(-1), 1);
    // A piece that finds no place keeps the cells it had.
    EXPECT_EQ(cellsOf(*piece->PointList), (Cells{{30, 30}, {31, 30}, {32, 30}}));
    EXPECT_EQ(RandomMove(), 1);

    piece->PointList = listOf({30, 30, 31, 30, 31, 31});  // an L fits the corner
    EXPECT_EQ(RandomMove(), 0);
    for (const auto& [x, y] : cellsOf(*piece->PointList)) {
        EXPECT_LE(x, 2);
        EXPECT_LE(y, 2);
    }
}

using PermutationTest = HeadlessTest;

TEST_F(PermutationTest, Cases) {
    // Zero and negative counts give the same single element as a count of 1, not an empty list.
    EXPECT_EQ(Permutation(0), std::vector<int32_t>{0});
    EXPECT_EQ(Permutation(-3), std::vector<int32_t>{0});
    EXPECT_EQ(Permutation(1), std::vector<int32_t>{0});
    auto ten = Permutation(10);
    std::sort(ten.begin(), ten.end());
    EXPECT_EQ(ten, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    // the drawn element moves to the end of the unsettled part, the others
    // close up: [0 1 2] → [1 2 0] → [2 1 0]
    scriptRandomInts({0, 0});
    EXPECT_EQ(Permutation(3), (std::vector<int32_t>{2, 1, 0}));
    // Draw 1 takes the 1 from [0 1 2] and gives [0 2 1]; the next draw 1 picks from the unsettled
    // [0 2] and puts the 2 back where it was.
    scriptRandomInts({1, 1});
    EXPECT_EQ(Permutation(3), (std::vector<int32_t>{0, 2, 1}));

    // every order of three about equally often (6000 draws, 1000 expected)
    std::map<std::vector<int32_t>, int> seen;
    for (int32_t i = 0; i < 6000; ++i) {
        // A new clock value for each call gives a new seed, yet the run repeats exactly, so the
        // bounds below cannot fail by chance from one run to the next.
        plat::headless::clock() = i;
        ++seen[Permutation(3)];
    }
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_GT(count, 880);
        EXPECT_LT(count, 1120);
    }

    // the same clock, the same order
    plat::headless::clock() = 4242;
    const auto first = Permutation(10);
    plat::headless::clock() = 4242;
    EXPECT_EQ(Permutation(10), first);
}

}  // namespace

// A given seed draws the same puzzle in every build: these runs on Linux and
// under Wine must agree with the values below, which came from the first.
class GeneratorSeeded : public HeadlessTest {
protected:
    // FNV-1a over every piece's colour, solved cells and scattered cells, in order.
    static uint64_t digest() {
        uint64_t h = 14695981039346656037ULL;
        const auto mix = [&](int32_t v) {
            for (int b = 0; b < 4; ++b) {
                // Bytes go in lowest first by shifting, so the digest does not depend on the
                // machine's byte order. The cast to unsigned makes -1 four bytes of 255.
                h ^= static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * b));
                h *= 1099511628211ULL;
            }
        };
        for (const auto& piece : Bricks) {
            for (const int32_t c : piece->RGB) mix(c);
            for (const auto& [x, y] : cellsOf(*piece->MemoPointList)) mix(x), mix(y);
            // Marks the end of a list with a value no cell has: the shape includes (10,10) and is
            // at most 10 wide, so coordinates stay at 1 or above. Without the marks, a cell
            // passing from one list to the next could go unnoticed.
            mix(-1);
            for (const auto& [x, y] : cellsOf(*piece->PointList)) mix(x), mix(y);
            mix(-2);
        }
        return h;
    }
};

TEST_F(GeneratorSeeded, WithoutASeedTheClockSeedsAsBefore) {
    BrickTotalCount = 6;
    plat::headless::clock() = 31337;
    BuildBrickCombination();
    const uint64_t byClock = digest();
    // A build without an argument must equal one given the salted clock value.
    BuildBrickCombination(plat::saltedSeed(31337));
    EXPECT_EQ(digest(), byClock);
    plat::headless::clock() = 31338;
    BuildBrickCombination();
    EXPECT_NE(digest(), byClock);
}

TEST_F(GeneratorSeeded, OneLevelAndSeedAlwaysGiveThePuzzleBelow) {
    struct Case {
        int32_t level;
        uint64_t seed;
        uint64_t digest;
    };
    // The digests depend on every draw and its order: one random number more or fewer in the
    // generator changes the puzzles, and these values with them.
    const Case cases[] = {
        {2, 0, 2800685440683468474ULL},
        {2, 1, 3270849290207135946ULL},
        {5, 20270103, 16664540420089241496ULL},
        {7, 0xFFFFFFFFFFFFFFFFULL, 2587001586205574919ULL},
        {10, 424242, 14087642489129496335ULL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", seed " + std::to_string(c.seed));
        BrickTotalCount = c.level;
        // The clock must not matter once a seed is given.
        for (const int32_t clock : {0, 987654}) {
            plat::headless::clock() = clock;
            ASSERT_EQ(BuildBrickCombination(c.seed), 0);
            // The seed is narrowed for the label only; the largest one shows as -1.
            expectSoundPuzzle(kLevels[static_cast<size_t>(c.level - 2)], static_cast<int32_t>(c.seed));
            EXPECT_EQ(digest(), c.digest);
        }
    }

    // The second case spelled out: colours, solved cells, scattered cells.
    BrickTotalCount = 2;
    // Spelled out, a mismatch shows which part moved. Piece 0 is scattered by two quarter turns,
    // its offset (1, 1) becoming (-1, -1); piece 1 by one, (0, 1) becoming (1, 0).
    BuildBrickCombination(1);
    ASSERT_EQ(Bricks.size(), 2u);
    EXPECT_EQ(Bricks[0]->RGB, (std::array<int32_t, 3>{0, 255, 0}));
    EXPECT_EQ(cellsOf(*Bricks[0]->MemoPointList), (Cells{{10, 10}, {11, 10}, {11, 11}}));
    EXPECT_EQ(cellsOf(*Bricks[0]->PointList), (Cells{{14, 6}, {13, 6}, {13, 5}}));
    EXPECT_EQ(Bricks[1]->RGB, (std::array<int32_t, 3>{255, 128, 128}));
    EXPECT_EQ(cellsOf(*Bricks[1]->MemoPointList),
              (Cells{{10, 11}, {10, 12}, {9, 12}, {11, 12}, {12, 12}, {12, 11}, {12, 10}}));
    EXPECT_EQ(cellsOf(*Bricks[1]->PointList), (Cells{{6, 4}, {7, 4}, {7, 5}, {7, 3}, {7, 2}, {6, 2}, {5, 2}}));
}
