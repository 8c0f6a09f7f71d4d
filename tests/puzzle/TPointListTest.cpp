/*
 * Checks the point list's editing, searching, copying and turning against literal cells. Edits run
 * through a table: a row's start cells become a list, its lambda changes that list, and one shared
 * body compares the return value and what is left. Queries, copies and turns have tests of their
 * own, since they compare several calls or several lists. Lists come from listOf and are read back
 * with cellsOf, so the whole suite also leans on add with index -1 and on setPolygon.
 */
#include "puzzle/TPointList.h"

#include "support/Cells.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// One row per edited list: what is done to a start list and what must remain.
struct EditCase {
    // Becomes the suffix of the test's name, so googletest needs it unique in the table and made
    // of letters, digits or underscores.
    std::string name;
    Cells start;
    std::function<int32_t(TPointList&)> edit;
    // What the edit itself returns: the number of cells taken out for removePoint, 0 in the rows
    // of the other methods.
    int32_t result;
    Cells after;
};

class PointListEdits : public ::testing::TestWithParam<EditCase> {};

TEST_P(PointListEdits, LeaveTheExpectedCellsInOrder) {
    const auto& c = GetParam();
    auto list = listOf(c.start);
    EXPECT_EQ(c.edit(*list), c.result);
    EXPECT_EQ(cellsOf(*list), c.after);
    // cellsOf reads just Count entries, so a stale element left in either array would not show in
    // the comparison above. Count and both array lengths must move together in every edit.
    EXPECT_EQ(list->Count, static_cast<int32_t>(c.after.size()));
    EXPECT_EQ(list->Array_x.size(), c.after.size());
    EXPECT_EQ(list->Array_y.size(), c.after.size());
}

const Cells two{{1, 1}, {2, 2}};
const Cells three{{1, 1}, {2, 2}, {3, 3}};
// The matching cells sit at the front and side by side at the end. A removal loop that steps on
// after erasing index 2 would skip the copy that slides into its place.
const Cells fours{{4, 4}, {1, 1}, {4, 4}, {4, 4}};

// An index outside the list is not an error here: add appends, while remove and exchange fall back
// to the last cell. setPolygon reads pairs, so five numbers give two cells and a single number
// gives none, with the earlier cells gone in both rows.
INSTANTIATE_TEST_SUITE_P(
    Table, PointListEdits,
    ::testing::Values(
        EditCase{"AddAtMinusOneAppends", two, [](TPointList& l) { return l.add(5, 6, -1); }, 0,
                 {{1, 1}, {2, 2}, {5, 6}}},
        EditCase{"AddAtZeroInsertsFirst", two, [](TPointList& l) { return l.add(5, 6, 0); }, 0,
                 {{5, 6}, {1, 1}, {2, 2}}},
        EditCase{"AddAtOneInsertsBetween", two, [](TPointList& l) { return l.add(5, 6, 1); }, 0,
                 {{1, 1}, {5, 6}, {2, 2}}},
        EditCase{"AddAtCountAppends", two, [](TPointList& l) { return l.add(5, 6, 2); }, 0,
                 {{1, 1}, {2, 2}, {5, 6}}},
        EditCase{"AddPastCountAppends", two, [](TPointList& l) { return l.add(5, 6, 3); }, 0,
                 {{1, 1}, {2, 2}, {5, 6}}},
        EditCase{"RemoveMinusOneTakesTheLast", three, [](TPointList& l) { return l.remove(-1); }, 0,
                 {{1, 1}, {2, 2}}},
        EditCase{"RemovePastTheEndTakesTheLast", three, [](TPointList& l) { return l.remove(7); }, 0,
                 {{1, 1}, {2, 2}}},
        EditCase{"RemoveZeroKeepsTheOthersInOrder", three, [](TPointList& l) { return l.remove(0); }, 0,
                 {{2, 2}, {3, 3}}},
        EditCase{"RemoveOnEmptyStaysEmpty", {}, [](TPointList& l) { return l.remove(0); }, 0, {}},
        EditCase{"RemoveLast", three, [](TPointList& l) { return l.remove_last(); }, 0, {{1, 1}, {2, 2}}},
        EditCase{"RemovePointTakesEveryCopy", fours, [](TPointList& l) { return l.removePoint(4, 4); }, 3,
                 {{1, 1}}},
        EditCase{"RemovePointOfAbsentCellChangesNothing", three,
                 [](TPointList& l) { return l.removePoint(4, 4); }, 0, three},
        EditCase{"RemovePointKeepsOrder", {{1, 1}, {4, 4}, {2, 2}, {4, 4}, {3, 3}},
                 [](TPointList& l) { return l.removePoint(4, 4); }, 2, three},
        EditCase{"ExchangeOverwritesInPlace", three, [](TPointList& l) { return l.exchange(9, 8, 1); }, 0,
                 {{1, 1}, {9, 8}, {3, 3}}},
        EditCase{"ExchangeOutsideTakesTheLast", three, [](TPointList& l) { return l.exchange(9, 8, -5); }, 0,
                 {{1, 1}, {2, 2}, {9, 8}}},
        EditCase{"SetPolygonIgnoresAnOddTail", three,
                 [](TPointList& l) { return l.setPolygon(std::vector<int32_t>{1, 2, 3, 4, 5}); }, 0,
                 {{1, 2}, {3, 4}}},
        EditCase{"SetPolygonOfOneElementIsEmpty", three,
                 [](TPointList& l) { return l.setPolygon(std::vector<int32_t>{7}); }, 0, {}}),
    [](const auto& info) { return info.param.name; });

// Results are cell indexes, not positions in the flat numbers: the second list holds (3,5), (7,3),
// (3,9), so x = 3 is found at 0 and 2, and y = 3 only at 1.
TEST(PointListQueries, FindSearchesFromEitherEnd) {
    auto list = listOf({4, 4, 1, 1, 4, 4});
    EXPECT_EQ(list->find(4, 4), 0);
    EXPECT_EQ(list->findLast(4, 4), 2);
    EXPECT_EQ(list->find(9, 9), -1);
    EXPECT_EQ(list->findLast(9, 9), -1);
    auto mixed = listOf({3, 5, 7, 3, 3, 9});
    EXPECT_EQ(mixed->findx(3), 0);
    EXPECT_EQ(mixed->findLastx(3), 2);
    EXPECT_EQ(mixed->findy(3), 1);
    EXPECT_EQ(mixed->findLasty(3), 1);
    EXPECT_EQ(mixed->findx(4), -1);
    EXPECT_EQ(mixed->findLasty(4), -1);
}

TEST(PointListQueries, GetTakesTheLastWhenOutside) {
    auto list = listOf({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(list->get(1), (std::array<int32_t, 2>{3, 4}));
    EXPECT_EQ(list->get(-1), (std::array<int32_t, 2>{5, 6}));
    // Index 3 equals the count, the first one past the end.
    EXPECT_EQ(list->get(3), (std::array<int32_t, 2>{5, 6}));
}

// The order is smallest x, smallest y, largest x, largest y, and the corners may come from
// different cells: (5,2), (1,9), (4,4) give 1, 2, 5, 9. An empty list gives an empty vector, so
// callers must check before indexing.
TEST(PointListQueries, BorderPointsAreTheInclusiveBox) {
    EXPECT_EQ(listOf({3, 7})->getBorderPoints(), (std::vector<int32_t>{3, 7, 3, 7}));
    EXPECT_EQ(listOf({5, 2, 1, 9, 4, 4})->getBorderPoints(), (std::vector<int32_t>{1, 2, 5, 9}));
    EXPECT_TRUE(TPointList::build()->getBorderPoints().empty());
}

TEST(PointListQueries, CollideNeedsOneSharedCellOnBothAxes) {
    auto a = listOf({1, 2, 3, 4, 5, 6});
    EXPECT_EQ(a->collide(*listOf({9, 9, 5, 6})), 1);
    EXPECT_EQ(listOf({9, 9, 5, 6})->collide(*a), 1);
    // Here (1,4) has its x in (1,2) and its y in (3,4), so testing each axis separately would
    // wrongly report a hit.
    EXPECT_EQ(a->collide(*listOf({1, 4, 3, 2, 2, 1})), 0);  // same x or same y is not enough
    EXPECT_EQ(a->collide(*TPointList::build()), 0);
    EXPECT_EQ(TPointList::build()->collide(*a), 0);
}

// drawsToGrow relies on this independence: it grows pieces on copies of the shared lists and then
// puts the originals back.
TEST(PointListCopies, CopyAndMoveGiveIndependentLists) {
    auto other = listOf({1, 2, 3, 4});
    auto copy = TPointList::build()->copy(*other);
    EXPECT_EQ(cellsOf(*copy), cellsOf(*other));
    copy->exchange(0, 0, 0);
    copy->add(8, 8, -1);
    EXPECT_EQ(cellsOf(*other), (Cells{{1, 2}, {3, 4}}));

    auto filled = listOf({9, 9, 9, 9, 9, 9});  // the receiver's own cells play no part
    EXPECT_EQ(cellsOf(*filled->copy(*other)), cellsOf(*other));

    // The offset is added to each cell, (1,2) becoming (-1,7); negative coordinates are kept, not
    // clamped.
    auto moved = other->getMovedPointList(-2, 5);
    EXPECT_EQ(cellsOf(*moved), (Cells{{-1, 7}, {1, 9}}));
    EXPECT_EQ(cellsOf(*other), (Cells{{1, 2}, {3, 4}}));
}

TEST(PointListTurns, QuarterTurnsAboutAPivot) {
    auto l = listOf({10, 10, 11, 10, 11, 11});
    // Direction 1 sends an offset (dx, dy) from the pivot to (dy, -dx): (11,11) lies (1,1) from
    // (10,10) and lands on (11,9). Direction -1 sends it to (-dy, dx), giving (9,11).
    EXPECT_EQ(cellsOf(*l->getRotatedPointList(1, 0)), (Cells{{10, 10}, {10, 9}, {11, 9}}));
    EXPECT_EQ(cellsOf(*l->getRotatedPointList(-1, 0)), (Cells{{10, 10}, {10, 11}, {9, 11}}));
    // Only the sign of the direction counts. Three real quarter turns would equal one turn the
    // other way, yet 3 must match 1.
    EXPECT_EQ(cellsOf(*l->getRotatedPointList(3, 0)), cellsOf(*l->getRotatedPointList(1, 0)));
    EXPECT_EQ(cellsOf(*l->getRotatedPointList(-7, 0)), cellsOf(*l->getRotatedPointList(-1, 0)));
    // about the last cell: it stays, the others keep their indexes
    EXPECT_EQ(cellsOf(*l->getRotatedPointList(1, 2)), (Cells{{10, 12}, {10, 11}, {11, 11}}));
    // Direction 0 hands back the same object, so editing that result edits the source too; a real
    // turn gives a new list.
    EXPECT_EQ(l->getRotatedPointList(0, 1), l);
    EXPECT_NE(l->getRotatedPointList(1, 0), l);
    EXPECT_EQ(cellsOf(*l), (Cells{{10, 10}, {11, 10}, {11, 11}}));
    // Pivot 0 names no cell in an empty list, and the call must still return an empty one.
    EXPECT_EQ(TPointList::build()->getRotatedPointList(1, 0)->Count, 0);
}

TEST(PointListTurns, FourTurnsGiveTheStartBackAndOppositeTurnsCancel) {
    auto l = listOf({3, 4, 4, 4, 5, 4, 5, 5, 6, 5, 6, 7, 2, 9});
    for (int32_t pivot = 0; pivot < l->Count; ++pivot) {
        for (int32_t dir : {1, -1}) {
            auto turned = l;
            for (int k = 0; k < 4; ++k) {
                turned = turned->getRotatedPointList(dir, pivot);
                if (k < 3) {
                    // Without this check a turn that did nothing would pass the four-turn
                    // comparison below.
                    EXPECT_NE(cellsOf(*turned), cellsOf(*l)) << "pivot " << pivot << " after " << k + 1;
                }
            }
            EXPECT_EQ(cellsOf(*turned), cellsOf(*l)) << "pivot " << pivot << " dir " << dir;
        }
        EXPECT_EQ(cellsOf(*l->getRotatedPointList(1, pivot)->getRotatedPointList(-1, pivot)), cellsOf(*l));
    }
}

}  // namespace
