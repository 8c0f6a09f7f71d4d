// Puzzles played from the keyboard alone, and from a controller whose
// buttons arrive as keys: Tab to a piece, arrows to a cell of it, Space to
// turn, Enter to pick up, arrows to carry, Enter to drop. The mouse is never
// touched, except where mouse and keys share one drag.
#include "puzzle/Generator.h"

#include "platform/common/PadTranslator.h"
#include "support/PieceSolver.h"
#include "support/PlayFixture.h"

#include <functional>
#include <optional>

namespace hl = plat::headless;
using plat::detail::PadButton;

namespace {


// How the player's hand reaches the game: key presses, or controller buttons.
enum class Hand { Keys, Pad };

// Plays the game through its input queues. Everything goes through frame, which feeds one key or
// button and runs one PlayLoopFrame; press adds two quiet frames, and walkTo, reach, turn and
// carry are built on press. Because hand is looked at only in frame, the same moves can be played
// by keyboard or controller.
class KeyboardPlayTest : public PlayTest {
public:
    void SetUp() override {
        PlayTest::SetUp();
        plat::openWindow(screen_size + cell_size, screen_size);
        // The mouse rests in cell (0, 0), away from the pieces of the TwoPieces tests.
        hl::input().mouseX = hl::input().mouseY = 5;
    }

    // One frame in which the player presses `key` (0: nothing), then two
    // quiet ones, as a player at a keyboard's repeat rate would.
    int32_t press(int32_t key, bool shift = false) {
        // The index returned is that of the frame in which the key was handled, not of the quiet
        // ones after it, so a test can look up what that frame drew.
        const int32_t drawn = frame(key, shift);
        frame(0);
        frame(0);
        return drawn;
    }
    int32_t frame(int32_t key, bool shift = false) {
        if (key != 0) {
            if (hand == Hand::Keys) {
                hl::input().presses.push_back({key, false, shift});
                // Space arrives both as a key press and as a typed character, so both queues are
                // filled.
                if (key == plat::key::Space) hl::input().typed.push_back(' ');
            } else {
                pad(key, shift, true);
            }
        }
        // Read before the frame runs: the count of frames presented so far is the index of the
        // next one.
        const int32_t index = hl::framesPresented();
        PlayLoopFrame();
        // The button is down for exactly one frame. If PlayLoopFrame throws at the win this line
        // is not reached, which is why solveEveryLevel lets go of the controller itself.
        if (key != 0 && hand == Hand::Pad) pad(key, shift, false);
        return index;
    }
    // Shift changes only Tab, which becomes the left shoulder instead of the right. Keys without a
    // case of their own count as Down, so a further key needs its own case here.
    static void pad(int32_t key, bool shift, bool down) {
        const PadButton button = [&] {
            switch (key) {
                case plat::key::Tab: return shift ? PadButton::LeftShoulder : PadButton::RightShoulder;
                case plat::key::Enter: return PadButton::A;
                case plat::key::Space: return PadButton::X;
                case plat::key::Left: return PadButton::Left;
                case plat::key::Right: return PadButton::Right;
                case plat::key::Up: return PadButton::Up;
                default: return PadButton::Down;
            }
        }();
        if (down) hl::pad().press(button);
        else hl::pad().release(button);
    }

    // Whole-number division turns pixels into cells: 360 / 48 is column 7, as is every pixel from
    // 336 to 383.
    static std::pair<int32_t, int32_t> pointerCell() {
        return {Action->X / cell_size, Action->Y / cell_size};
    }
    // Gives the index of the first piece covering the cell, or -1 when it is empty.
    static int32_t pieceAt(std::pair<int32_t, int32_t> cell) {
        for (size_t i = 0; i < Bricks.size(); ++i)
            if (Bricks[i]->PointList->find(cell.first, cell.second) >= 0) return static_cast<int32_t>(i);
        return -1;
    }
    // Arrow presses that bring the pointer from its cell to (x, y).
    void walkTo(int32_t x, int32_t y) {
        while (pointerCell().first < x) press(plat::key::Right);
        while (pointerCell().first > x) press(plat::key::Left);
        while (pointerCell().second < y) press(plat::key::Down);
        while (pointerCell().second > y) press(plat::key::Up);
    }

    // The pointer onto cell p of piece i: Tab to the piece, arrows to the cell.
    void reach(size_t i, int32_t p) {
        const auto& cells = *Bricks[i]->PointList;
        int32_t tabs = 0;
        // Does nothing if the pointer is on the piece already. The limit on Tabs turns a piece
        // that cannot be reached into a failure instead of an endless loop.
        while (pieceAt(pointerCell()) != static_cast<int32_t>(i)) {
            press(plat::key::Tab);
            if (++tabs > BrickTotalCount) {
                ADD_FAILURE() << "Tab never reaches piece " << i;
                return;
            }
        }
        // The loops in walkTo end only when the pointer arrives, so the cell has to lie within the
        // field the arrows can reach.
        walkTo(cells.Array_x[static_cast<size_t>(p)], cells.Array_y[static_cast<size_t>(p)]);
    }
    // Presses Space q times and checks every turn by itself, with the pointed cell as the pivot.
    void turn(size_t i, int32_t q) {
        auto& piece = *Bricks[i];
        for (int32_t t = 0; t < q; ++t) {
            const auto at = pointerCell();
            // Worked out before the key press, because the turn changes the piece's cells, and
            // from the current list each time, because the turn before changed them too.
            const auto expected = piece.PointList->getRotatedPointList(1, piece.PointList->find(at.first, at.second));
            press(plat::key::Space);
            EXPECT_EQ(cellsOf(*piece.PointList), cellsOf(*expected)) << "turn refused";
        }
    }
    // Carries piece i by the pointed cell p to (x, y).
    void carry(size_t i, int32_t p, int32_t x, int32_t y) {
        auto& piece = *Bricks[i];
        const auto& cells = *piece.PointList;
        // The whole piece shifts by the way the pointed cell has to go. Carried from (2, 5) to (4,
        // 8) the shift is (2, 3), so a second cell at (3, 5) ends at (5, 8). It is computed before
        // the piece is picked up.
        const auto expected = cells.getMovedPointList(x - cells.Array_x[static_cast<size_t>(p)], y - cells.Array_y[static_cast<size_t>(p)]);
        press(plat::key::Enter);
        // An Activ_Sensor of 2 means held and 1 means under the pointer without being held.
        EXPECT_EQ(piece.Activ_Sensor, 2) << "Enter did not pick the piece up";
        walkTo(x, y);
        press(plat::key::Enter);
        EXPECT_EQ(cellsOf(*piece.PointList), cellsOf(*expected)) << "drop refused";
    }

    // Moved means the piece was only put aside and still has to be solved; Nothing means there is
    // no plan for it at the moment.
    enum class Done { Nothing, Moved, Solved };
    // Carries out the plan for piece i.
    Done solve(size_t i) {
        const auto plan = PlanPiece(i);
        if (!plan) return Done::Nothing;
        const auto [x, y] = plan->to;
        const auto q = static_cast<int32_t>(plan->turns.size());
        reach(i, plan->cell);
        // The plan decides on which side of the carry the turns are made. The pivot is the same
        // either way, since the pointer stays on the planned cell throughout the carry.
        if (plan->turnFirst) turn(i, q);
        carry(i, plan->cell, x, y);
        if (!plan->turnFirst) turn(i, q);
        return plan->aside ? Done::Moved : Done::Solved;
    }

    // Solves a generated puzzle of every level from its scattered pieces.
    void solveEveryLevel() {
        // With this set the win comes out of PlayLoopFrame as a StopAtPresent exception, which the
        // catch below takes as the sign of success.
        stopWhenWon = true;
        for (int32_t level = 2; level <= 10; ++level) {
            for (int32_t seed = 0; seed < 3; ++seed) {
                SCOPED_TRACE("level " + std::to_string(level) + ", clock " + std::to_string(seed));
                BrickTotalCount = level;
                // Three clocks per level: 30000, 37919 and 45838. The clock is set before the
                // puzzle is built, and the guessing time starts from it afterwards.
                hl::clock() = 30000 + 7919 * seed;
                BuildBrickCombination();  // the level's own time limit
                GuessTime = plat::clockMs();
                ToLate = 0;
                // The count keeps growing from puzzle to puzzle, so only the difference from here
                // on says anything about this one.
                const int32_t klicks = plays("klick");
                std::vector<size_t> open;
                for (size_t i = 0; i < Bricks.size(); ++i) open.push_back(i);
                bool won = false;
                try {
                    while (!open.empty()) {
                        bool progress = false;
                        // After each success the search starts again at the first open piece, as a
                        // move may have made room for one that had no plan before.
                        for (auto it = open.begin(); it != open.end(); ++it) {
                            const Done done = solve(*it);
                            if (done == Done::Nothing) continue;
                            // Erasing makes the iterator invalid; the break below leaves the loop
                            // before it would be advanced.
                            if (done == Done::Solved) open.erase(it);
                            progress = true;
                            break;
                        }
                        ASSERT_TRUE(progress) << open.size() << " pieces have no way in";
                        // The checks in reach, turn and carry let the test run on after a failure,
                        // so this stops the puzzle there instead of continuing from a wrong
                        // position.
                        ASSERT_FALSE(HasFailure());
                    }
                } catch (const StopAtPresent&) {
                    won = true;
                    hl::pad().letGo();  // the winning button, left down by the throw
                }
                // Running out of open pieces ends the loop without the exception, and then won is
                // still false.
                ASSERT_TRUE(won) << "every piece in place and no win";
                EXPECT_EQ(Won, 1);
                EXPECT_EQ(ToLate, 0) << "the win came late";
                EXPECT_LT(TimeLen, 1.0f);
                // A lower bound only, because pieces that were put aside are picked up more than
                // once.
                EXPECT_GE(plays("klick"), klicks + level) << "every piece picked up";
                EXPECT_TRUE(hl::input().buttons.empty());
                EXPECT_EQ(hl::input().mouseX, Action->X) << "the system pointer did not follow";
                EXPECT_EQ(hl::input().mouseY, Action->Y);
                // The exception cut the winning frame short, so the win and the held piece are
                // cleared by hand before the next puzzle.
                Won = 0;
                for (const auto& piece : Bricks) piece->Activ_Sensor = 0;
            }
        }
    }

    Hand hand = Hand::Keys;
};

TEST_F(KeyboardPlayTest, KeysAloneSolveAPuzzleOfEveryLevelInTime) { solveEveryLevel(); }

TEST_F(KeyboardPlayTest, AControllerAloneSolvesAPuzzleOfEveryLevelInTime) {
    hand = Hand::Pad;
    solveEveryLevel();
}

// Two pieces in a row; the target is their solved cells.
class TwoPieces : public KeyboardPlayTest {
public:
    // The piece a is added first but lies lower, so the order of adding and the reading order
    // differ and the Tab test can tell them apart.
    void SetUp() override {
        KeyboardPlayTest::SetUp();
        a = addPiece({{2, 5}, {3, 5}}, {{10, 10}, {11, 10}}, {200, 0, 0});
        b = addPiece({{7, 3}, {7, 4}}, {{10, 11}, {11, 11}}, {0, 200, 0});
    }
    std::shared_ptr<TBricks> a, b;
};

TEST_F(TwoPieces, TabGoesByPositionAndShiftTabBack) {
    // Reading order: b (row 3) before a (row 5).
    press(plat::key::Tab);
    EXPECT_EQ(pointerCell(), (std::pair{7, 3}));
    EXPECT_EQ(Action->X, 7 * 48 + 24) << "the middle of the cell";
    press(plat::key::Tab);
    EXPECT_EQ(pointerCell(), (std::pair{2, 5}));
    press(plat::key::Tab);
    EXPECT_EQ(pointerCell(), (std::pair{7, 3})) << "round again";
    press(plat::key::Tab, true);
    EXPECT_EQ(pointerCell(), (std::pair{2, 5}));
    EXPECT_EQ(hl::input().mouseX, 2 * 48 + 24) << "the system pointer follows";
    EXPECT_EQ(a->Activ_Sensor, 1);
}

TEST_F(TwoPieces, ArrowsStopAtTheFieldsEdgeAndCarryAHeldPiece) {
    press(plat::key::Tab);
    press(plat::key::Tab);  // a, at (2, 5)
    // From column 2 two presses reach column 0, and the other two must change nothing.
    for (int32_t k = 0; k < 4; ++k) press(plat::key::Left);
    EXPECT_EQ(pointerCell(), (std::pair{0, 5}));
    // Two steps to the right bring the pointer back to (2, 5), onto a, so that Enter has something
    // to pick up.
    press(plat::key::Right);
    press(plat::key::Right);
    press(plat::key::Enter);
    EXPECT_EQ(a->Activ_Sensor, 2);
    EXPECT_EQ(plays("klick"), 1);
    press(plat::key::Down);
    press(plat::key::Down);
    press(plat::key::Enter);
    EXPECT_EQ(cellsOf(*a->PointList), (Cells{{2, 7}, {3, 7}}));
    EXPECT_EQ(plays("klack"), 1);
    EXPECT_EQ(a->Activ_Sensor, 1) << "still under the pointer, not held";
}

TEST_F(TwoPieces, ADropOntoAnotherPieceIsRefusedAndTheKeysHoldNothingAfterwards) {
    press(plat::key::Tab);
    press(plat::key::Tab);  // a, at (2, 5)
    press(plat::key::Enter);
    walkTo(7, 3);           // a's cells onto (7, 3) and (8, 3): b is there
    press(plat::key::Enter);
    // A refused drop puts the piece back where it was picked up.
    EXPECT_EQ(cellsOf(*a->PointList), (Cells{{2, 5}, {3, 5}}));
    EXPECT_EQ(plays("wrong"), 1);
    EXPECT_EQ(b->Activ_Sensor, 1) << "the pointer is over b now";
    // If the keys still counted a as held, this Enter would be another drop instead of picking up
    // b.
    press(plat::key::Enter);
    EXPECT_EQ(b->Activ_Sensor, 2) << "Enter picks b up";
}

TEST_F(TwoPieces, EnterPicksUpEvenInTheFrameInWhichTabReachedThePiece) {
    // Both presses wait in the queue before a single frame runs, so the Enter must act on the
    // piece the Tab has only just reached.
    hl::input().presses.push_back({plat::key::Tab});
    hl::input().presses.push_back({plat::key::Enter});
    frame(0);
    frame(0);
    EXPECT_EQ(b->Activ_Sensor, 2);
    EXPECT_EQ(plays("klick"), 1);
}

TEST_F(TwoPieces, AHeldEnterRepeatingNeitherDropsNorPicksUpAgain) {
    press(plat::key::Tab);
    press(plat::key::Enter);
    // The second field marks a key repeat; frame sends its presses with false there.
    hl::input().presses.push_back({plat::key::Enter, true});
    hl::input().presses.push_back({plat::key::Enter, true});
    frame(0);
    EXPECT_EQ(b->Activ_Sensor, 2);
}

// A drag is one drag, whichever hand starts it and whichever ends it.
TEST_F(TwoPieces, MouseAndKeysShareOneDrag) {
    // Each case plays its own moves on fresh pieces. The pickUps number is expected for both the
    // pick-up and the landing sound, and landed is where a must lie at the end.
    struct Case {
        const char* name;
        std::function<void(TwoPieces&)> play;
        Cells landed;
        int32_t pickUps;
    };
    // A pixel inside the cell but off its middle: (2, 5) gives (126, 250).
    const auto at = [](int32_t cx, int32_t cy) { return std::pair{cx * 48 + 30, cy * 48 + 10}; };
    const Case cases[] = {
        {"the mouse picks up, Enter drops while the button is still held",
         [&](TwoPieces& t) {
             // The piece is held by its first cell, so dropping at (4, 8) covers (4, 8) and (5,
             // 8). The second pick-up is let go on the same spot, which makes two pick-ups with
             // one final place.
             auto& in = hl::input();
             std::tie(in.mouseX, in.mouseY) = at(2, 5);
             t.frame(0);
             in.buttons = {1};
             t.frame(0);
             std::tie(in.mouseX, in.mouseY) = at(4, 8);
             t.frame(0);
             t.press(plat::key::Enter);
             t.frame(0);
             in.buttons.clear();  // letting go later picks up nothing
             t.press(0);
             in.buttons = {1};  // a new press on the piece picks it up as ever
             t.frame(0);
             EXPECT_EQ(t.a->Activ_Sensor, 2);
             in.buttons.clear();
             t.press(0);
         },
         {{4, 8}, {5, 8}}, 2},
        {"the mouse picks up, arrows carry on after the button came up on Enter",
         [&](TwoPieces& t) {
             // Held by its second cell at (3, 5), one step down leads to (3, 6) and leaves the
             // first cell at (2, 6). The button stays down during the Enter and must not pick the
             // piece up again.
             auto& in = hl::input();
             std::tie(in.mouseX, in.mouseY) = at(3, 5);  // a's second cell
             t.frame(0);
             in.buttons = {2};
             t.frame(0);
             t.press(plat::key::Down);
             t.press(plat::key::Enter);
             in.buttons.clear();
             t.press(0);
         },
         {{2, 6}, {3, 6}}, 1},
        {"Enter picks up, the mouse carries and a click drops",
         [&](TwoPieces& t) {
             // The step to the right comes before the mouse moves, yet the piece lands with its
             // first cell exactly under the mouse at (12, 14), so nothing of the key step is added
             // on top.
             auto& in = hl::input();
             t.press(plat::key::Tab);
             t.press(plat::key::Tab);
             t.press(plat::key::Enter);
             t.press(plat::key::Right);
             std::tie(in.mouseX, in.mouseY) = std::pair{12 * 48 + 24, 14 * 48 + 24};
             t.frame(0);
             in.buttons = {1};
             t.frame(0);
             in.buttons.clear();
             t.press(0);
         },
         {{12, 14}, {13, 14}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases need new pieces at their starting cells and sound counts from zero, because
        // pickUps is compared with the full count.
        SetUp();
        c.play(*this);
        EXPECT_EQ(cellsOf(*a->PointList), c.landed);
        EXPECT_EQ(plays("klick"), c.pickUps);
        EXPECT_EQ(plays("klack"), c.pickUps) << "each pick-up lands once";
        // Not simply 0, as the pointer may still rest on the piece, which leaves a 1.
        EXPECT_NE(a->Activ_Sensor, 2) << "nothing held at the end";
    }
}

TEST_F(TwoPieces, AControllerPulledOutMidDragLeavesThePieceHeldAndStillNothingRepeats) {
    hand = Hand::Pad;
    press(plat::key::Tab);
    press(plat::key::Enter);  // b, by A
    hl::pad().tilt(0.0f, 1.0f);
    for (int32_t f = 0; f < 30; ++f) frame(0);  // 0.5 s: the stick's first step and its first repeats
    const auto heldAt = pointerCell();
    // The piece was taken at row 3, so a row beyond 4 needs the first step and at least one
    // repeat.
    EXPECT_GT(heldAt.second, 4) << "the stick carried the piece down";
    hl::pad().letGo();
    for (int32_t f = 0; f < 60; ++f) frame(0);
    EXPECT_EQ(pointerCell(), heldAt) << "no step after the controller went";
    EXPECT_EQ(b->Activ_Sensor, 2) << "the piece stays held";
    // The keyboard ends the drag the controller began.
    hand = Hand::Keys;
    press(plat::key::Enter);
    // Both cells shift by the rows travelled since row 3: held at row 6, the piece lies on (7, 6)
    // and (7, 7).
    EXPECT_EQ(cellsOf(*b->PointList), (Cells{{7, 3 + heldAt.second - 3}, {7, 4 + heldAt.second - 3}}));
}

TEST_F(TwoPieces, TheCellFrameShowsOnlyWhileTheKeysLeadThePointer) {
    // Counts only rectangles a full cell wide, which leaves out the narrow left and right sides.
    // Others of that width may be drawn anyway, so the test compares with a quiet frame.
    const auto rectsIn = [](int32_t f) {
        int32_t n = 0;
        for (const auto& call : hl::drawCallsInFrame(f)) n += call.kind == hl::CallKind::Rect && call.w == 48.0f ? 1 : 0;
        return n;
    };
    const int32_t quiet = frame(0);
    const int32_t keyed = press(plat::key::Tab);
    // Three pixels from the middle at 360 still lie in column 7, so the frame must go because the
    // mouse moved, not because the cell changed.
    hl::input().mouseX += 3;  // the mouse moves
    const int32_t moused = frame(0);
    EXPECT_EQ(rectsIn(keyed) - rectsIn(quiet), 2) << "top and bottom of the cell's frame";
    EXPECT_EQ(rectsIn(moused), rectsIn(quiet));
}

}  // namespace
