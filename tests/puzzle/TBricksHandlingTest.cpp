/*
 * Plays simulated frames of mouse, wheel and typed keys against two pieces and checks cells,
 * sounds and drawing. A piece goes through Activ_Sensor 0 at rest, 1 under the mouse, 2 carried
 * and 3 let go, and the frame after that decides the drop. Hovering has to come first, so the
 * tests send a frame without buttons before a press or a turn. The counter rotating holds the
 * wheel back after a turn. The last two tests call the win check directly or through draw, with
 * the pieces put in place by hand.
 */
#include "puzzle/WinControl.h"

#include "support/PlayFixture.h"

namespace {

using plat::headless::CallKind;
using plat::headless::drawCallsInFrame;

// An L of three at (5,5) (6,5) (5,6) and a domino at (9,5) (9,6); the target
// lies elsewhere, so no move in these tests wins.
class Handling : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // The arguments are the cells where the piece lies, its cells in the target and its
        // colour. The drawing tests find the L's bricks by that colour.
        l = addPiece({{5, 5}, {6, 5}, {5, 6}}, {{14, 14}, {15, 14}, {14, 15}}, {255, 128, 0});
        domino = addPiece({{9, 5}, {9, 6}}, {{16, 16}, {16, 17}}, {0, 0, 255});
    }
    std::shared_ptr<TBricks> l, domino;
    // The order matters, as the turn tests use an index into this list as the cell to turn about.
    const Cells lStart{{5, 5}, {6, 5}, {5, 6}};
};

TEST_F(Handling, AButtonHeldBeforeReachingThePieceNeverPicksItUp) {
    frame({pixel(4, 5), {1}});  // pressed beside the piece
    frames(3, {pixel(5, 5), {1}});
    EXPECT_EQ(l->Activ_Sensor, 0);
    EXPECT_EQ(plays("klick"), 0);
    frame({pixel(5, 5)});  // released over it
    EXPECT_EQ(l->Activ_Sensor, 1);
    frame({pixel(5, 5), {1}});
    EXPECT_EQ(l->Activ_Sensor, 2);
    EXPECT_EQ(plays("klick"), 1);
    // Half of a 48-pixel cell: pixel() without an offset points at the middle, and the distance is
    // measured from the cell's corner.
    EXPECT_EQ(l->Dis_to_0_x, 24);
    EXPECT_EQ(l->Dis_to_0_y, 24);
}

TEST_F(Handling, TheRightButtonPicksUpAndTheDropWaitsForBothButtons) {
    frame({pixel(6, 5)});
    frame({pixel(6, 5), {2}});
    EXPECT_EQ(l->Activ_Sensor, 2);
    frame({pixel(6, 8), {1, 2}});
    frame({pixel(6, 8), {1}});  // right let go, left still held
    EXPECT_EQ(l->Activ_Sensor, 2);
    frame({pixel(6, 8)});
    // Letting go just marks the piece. The next frame checks the place, puts the piece down and
    // plays the sound.
    EXPECT_EQ(l->Activ_Sensor, 3);
    frame({pixel(6, 8)});
    EXPECT_EQ(l->Activ_Sensor, 0);
    // Grabbed at (6,5) and let go at (6,8), so the whole piece moves by (0, 3).
    EXPECT_EQ(cellsOf(*l->PointList), (Cells{{5, 8}, {6, 8}, {5, 9}}));
    EXPECT_EQ(plays("klack"), 1);
}

TEST_F(Handling, DropsOnTheOuterRingAreTakenAndOneCellBeyondRefused) {
    // Moves of the L (box columns 5–6, rows 5–6) by whole cells.
    struct Case {
        int32_t dx, dy;
        bool accepted;
    };
    // The field has columns and rows 0 to 19. A move by -5 brings the box to 0 and one by 13 to
    // 19, both still inside, while -6 and 14 leave it.
    const Case cases[] = {{-5, 0, true},  {-6, 0, false}, {0, -5, true},  {0, -6, false},
                          {13, 0, true},  {14, 0, false}, {0, 13, true},  {0, 14, false},
                          {-5, -5, true}, {13, 13, true}, {14, 13, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "move by (" << c.dx << ", " << c.dy << ")");
        // An accepted row moves the piece, so it is put back. Clearing the logs makes the sound
        // counts below belong to this row.
        l->PointList = listOf(lStart);
        plat::headless::clearLogs();
        const int32_t placed = drag(5, 5, c.dx, c.dy);
        const Cells expected = c.accepted ? cellsOf(*listOf(lStart)->getMovedPointList(c.dx, c.dy)) : lStart;
        EXPECT_EQ(cellsOf(*l->PointList), expected);
        EXPECT_EQ(plays(c.accepted ? "klack" : "wrong"), 1);
        EXPECT_EQ(plays(c.accepted ? "wrong" : "klack"), 0);
        // the frame of the decision draws the piece where it now lies, opaque
        std::vector<std::pair<float, float>> drawn;
        for (const auto& call : drawCallsInFrame(placed))
            if (call.kind == CallKind::Picture && call.picture == "brick" && call.red == 255 && call.green == 128) {
                EXPECT_EQ(call.alpha, 1.0f);
                drawn.emplace_back(call.x, call.y);
            }
        std::vector<std::pair<float, float>> want;
        for (const auto& [x, y] : expected) want.emplace_back(x * 48.0f, y * 48.0f);
        EXPECT_EQ(drawn, want);
    }
}

TEST_F(Handling, ADropOntoAnotherPieceIsRefusedAndOntoItsOwnCellsTaken) {
    drag(5, 5, 3, 0);  // (8,5) (9,5) (8,6): onto the domino
    EXPECT_EQ(cellsOf(*l->PointList), lStart);
    EXPECT_EQ(plays("wrong"), 1);
    // The move covers (6,5), (7,5) and (6,6). The first is the piece's own old cell and must not
    // count as occupied.
    drag(5, 5, 1, 0);  // half onto its own cells
    EXPECT_EQ(cellsOf(*l->PointList), (Cells{{6, 5}, {7, 5}, {6, 6}}));
    EXPECT_EQ(plays("klack"), 1);
}

TEST_F(Handling, WhileDraggedThePieceStaysBehindFaintAndTheCopyFollowsTheMouse) {
    frame({pixel(5, 6, 10, 30)});
    frame({pixel(5, 6, 10, 30), {1}});
    const int32_t f = frame({{400, 300}, {1}});
    std::vector<plat::headless::DrawCall> bricks;
    for (const auto& call : drawCallsInFrame(f))
        if (call.kind == CallKind::Picture && call.picture == "brick" && call.red == 255 && call.green == 128)
            bricks.push_back(call);
    // Three faint bricks at the old place, then three opaque ones for the copy. The loop below
    // indexes all six, so a wrong number has to stop the test here.
    ASSERT_EQ(bricks.size(), 6u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(bricks[i].alpha, 0.4f);
        EXPECT_EQ(bricks[i].x, lStart[i].first * 48.0f);
        EXPECT_EQ(bricks[i].y, lStart[i].second * 48.0f);
        // grabbed 10, 30 into cell (5,6): the copy keeps that offset
        EXPECT_EQ(bricks[3 + i].alpha, 1.0f);
        // For cell (5,5), grabbed at (5,6), x is 400 - 10 = 390 and y is 300 - 30 - 48 = 222.
        EXPECT_EQ(bricks[3 + i].x, 400.0f - 10.0f + (lStart[i].first - 5) * 48.0f);
        EXPECT_EQ(bricks[3 + i].y, 300.0f - 30.0f + (lStart[i].second - 6) * 48.0f);
    }
    // The faint drawing must not leak into whatever is drawn next.
    EXPECT_EQ(plat::headless::drawingState().alpha, 1.0f);
}

TEST_F(Handling, ATurnKeepsTheHoveredCellInPlace) {
    struct Case {
        int32_t hovered;
        std::vector<int32_t> typed;
        int32_t wheel;
        int32_t direction;
    };
    // A space and a wheel step of 1 turn in direction 1, a wheel step of -1 in direction -1.
    const Case cases[] = {{0, {' '}, 0, 1}, {1, {' '}, 0, 1}, {2, {' '}, 0, 1}, {1, {}, 1, 1}, {2, {}, -1, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cell " << c.hovered << " wheel " << c.wheel);
        l->PointList = listOf(lStart);
        // The row before left this at 10, which would hold back the wheel rows.
        l->rotating = 0;
        const auto at = pixel(lStart[static_cast<size_t>(c.hovered)].first, lStart[static_cast<size_t>(c.hovered)].second);
        frame({at});
        const int32_t blips = plays("blib");
        frame({at, {}, c.wheel, c.typed});
        EXPECT_EQ(cellsOf(*l->PointList), cellsOf(*listOf(lStart)->getRotatedPointList(c.direction, c.hovered)));
        EXPECT_EQ(l->PointList->get(c.hovered), listOf(lStart)->get(c.hovered));
        EXPECT_EQ(plays("blib"), blips + 1);
        EXPECT_EQ(l->rotating, 10);
    }
}

TEST_F(Handling, TurnsOffTheFieldOrOntoAnotherPieceAreRefused) {
    // about (6,5) a space turn sends (5,6) to (7,6), the domino's cell
    domino->PointList = listOf({{7, 6}, {7, 7}});
    frame({pixel(6, 5)});
    frame({pixel(6, 5), {}, 0, {' '}});
    EXPECT_EQ(cellsOf(*l->PointList), lStart);
    EXPECT_EQ(plays("wrong"), 1);
    // A refused turn starts the wait for the wheel just as a successful one does.
    EXPECT_EQ(l->rotating, 10);

    // an L in the top row turned upward
    l->PointList = listOf({{0, 0}, {1, 0}, {0, 1}});
    l->rotating = 0;
    frame({pixel(0, 1)});
    frame({pixel(0, 1), {}, 0, {' '}});  // (0,0) would go to (-1,1)
    EXPECT_EQ(cellsOf(*l->PointList), (Cells{{0, 0}, {1, 0}, {0, 1}}));
    EXPECT_EQ(plays("wrong"), 2);
    EXPECT_EQ(plays("blib"), 0);
}

// The turn sets rotating to 10, and the rest of the flick leaves it there. Nine quiet frames bring
// it to 1. Neither the frames off the piece nor the one of arriving count, and the early wheel
// step is ignored without starting the wait again. One more quiet frame gives 0.
TEST_F(Handling, TheWheelWaitsForTenQuietFramesOnThePiece) {
    const auto on = pixel(5, 5);
    frame({on});
    frame({on, {}, 1});
    const auto once = cellsOf(*l->PointList);
    EXPECT_NE(once, lStart);
    frames(3, {on, {}, 1});  // the rest of the flick
    EXPECT_EQ(cellsOf(*l->PointList), once);
    frames(9, {on});
    frames(20, {pixel(1, 1)});  // off the piece the count does not run down
    frame({on});
    EXPECT_EQ(l->rotating, 1) << "the frame of arriving is not a quiet frame on the piece";
    frame({on, {}, 1});
    EXPECT_EQ(cellsOf(*l->PointList), once) << "only nine quiet frames on the piece so far";
    frame({on});
    EXPECT_EQ(l->rotating, 0);
    frame({on, {}, 1});
    EXPECT_NE(cellsOf(*l->PointList), once);
    EXPECT_EQ(plays("blib"), 2);
}

TEST_F(Handling, EveryTypedSpaceTurnsAndAWheelInTheSameFrameWins) {
    const auto on = pixel(5, 5);
    frame({on});
    // Spaces do not wait for rotating: the second and third turn although the first has just set
    // it to 10.
    frame({on, {}, 0, {' ', ' ', ' '}});  // queued: one per frame
    frames(2, {on});
    EXPECT_EQ(plays("blib"), 3);
    EXPECT_EQ(cellsOf(*l->PointList), cellsOf(*listOf(lStart)->getRotatedPointList(-1, 0)));  // three ups = one down

    // rotating is 10: wheel and space together do nothing
    const auto before = cellsOf(*l->PointList);
    frame({on, {}, -1, {' '}});
    EXPECT_EQ(cellsOf(*l->PointList), before);
    EXPECT_EQ(plays("blib"), 3);

    // Ten quiet frames bring rotating to 0. Then the wheel decides the direction, and the space in
    // that frame is used up without a turn of its own.
    frames(10, {on});
    frame({on, {}, -1, {' '}});
    EXPECT_EQ(cellsOf(*l->PointList), cellsOf(*listOf(before)->getRotatedPointList(-1, 0)));
    EXPECT_EQ(plays("blib"), 4);
    frame({on});
    EXPECT_EQ(plays("blib"), 4) << "the space went with the wheel's frame";
}

// The same moves are played with sound off and on. The first drag brings the L to (5,8), (6,8),
// (5,9), the second is refused, and the space turns it about (5,8), sending (6,8) to (5,7) and
// (5,9) to (6,8).
TEST_F(Handling, WithSoundsOffEverythingHappensSilently) {
    auto play = [&] {
        drag(5, 5, 0, 3);
        drag(5, 8, 3, -2);  // (9,6) is the domino's: refused
        frame({pixel(5, 8)});
        frame({pixel(5, 8), {}, 0, {' '}});
        return cellsOf(*l->PointList);
    };
    SoundOn = 0;
    const auto silent = play();
    EXPECT_EQ(effectPlays(), 0);
    EXPECT_EQ(silent, (Cells{{5, 8}, {5, 7}, {6, 8}}));

    // Back to the same start, so that the two runs can be compared cell by cell.
    l->PointList = listOf(lStart);
    l->rotating = 0;
    SoundOn = 1;
    EXPECT_EQ(play(), silent);
    // Two pick-ups, of which one ends in a drop and one in a refusal.
    EXPECT_EQ(plays("klick"), 2);
    EXPECT_EQ(plays("klack"), 1);
    EXPECT_EQ(plays("wrong"), 1);
    EXPECT_EQ(plays("blib"), 1);
}

class WinCheck : public PlayTest {};

TEST_F(WinCheck, CoveringTheLastCellWinsOnceAndAShownSolutionStaysShown) {
    auto a = addPiece({{1, 1}, {2, 1}}, {{10, 10}, {11, 10}}, {200, 0, 0});
    auto b = addPiece({{1, 3}, {2, 3}}, {{10, 11}, {11, 11}}, {0, 255, 0});
    a->PointList = listOf({{10, 10}, {11, 10}});
    // Half the target is covered, which must not yet win.
    Win_Control();
    EXPECT_EQ(Won, 0);
    b->PointList = listOf({{10, 11}, {11, 11}});
    EXPECT_EQ(Win_Control(), 0);
    EXPECT_EQ(Won, 1);
    // Checking again on a won puzzle must not play the sound a second time.
    Win_Control();
    EXPECT_EQ(plays("won"), 1);

    // The target is still fully covered, so only the value 2 itself keeps this from turning into a
    // win.
    Won = 2;
    Win_Control();
    EXPECT_EQ(Won, 2);
    EXPECT_EQ(plays("won"), 1);
}

TEST_F(WinCheck, AShownSolutionIsNotWonByHandlingThePieces) {
    auto a = addPiece({{3, 3}, {4, 3}}, {{10, 10}, {11, 10}}, {200, 0, 0});
    Won = 2;
    Action->X = 3 * 48 + 5;
    Action->Y = 3 * 48 + 5;
    // The first draw lets the piece notice the mouse. Setting the state to 3 then stands in for
    // carrying and letting go, with TestPointList as the place where it would land.
    a->draw();  // under the mouse
    a->Activ_Sensor = 3;  // released over the target
    TestPointList = listOf({{10, 10}, {11, 10}});
    a->draw();
    // The drop is carried out and fills the target, so the checks below do test a covered target.
    EXPECT_EQ(cellsOf(*a->PointList), (Cells{{10, 10}, {11, 10}}));
    EXPECT_EQ(Won, 2);
    EXPECT_EQ(plays("won"), 0);
}

}  // namespace
