/*
 * Runs single passes of the play loop on the headless platform and checks what each one draws,
 * plays and decides. A test sets the puzzle's globals, calls frame() with a mouse position and
 * buttons, and then reads the recorded draw calls or the globals the pass has changed. The clock
 * tests depend on GuessTime, TotalLen and ToLate together, since the bar is the elapsed share of
 * the puzzle's time until it is late. Passes that would not come back, such as a win, a held
 * Escape or the end of the program, are left by an exception.
 */
#include "app/PlayLoop.h"

#include "effects/TBfly.h"
#include "support/PlayFixture.h"

namespace {

using plat::headless::CallKind;
using plat::headless::DrawCall;
using plat::headless::drawCallsInFrame;

// Keeps the calls in drawing order, so an index into the result tells which was drawn first. An
// empty picture name matches every call of that kind.
std::vector<DrawCall> callsOf(int32_t frame, CallKind kind, const std::string& picture = "") {
    std::vector<DrawCall> out;
    for (const auto& call : drawCallsInFrame(frame))
        if (call.kind == kind && (picture.empty() || call.picture == picture)) out.push_back(call);
    return out;
}

class PlayLoopTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        // The second list holds the target cells. Neither piece starts on the target, so no test
        // begins with a solved puzzle.
        piece = addPiece({{2, 5}, {3, 5}}, {{10, 10}, {11, 10}}, {0, 255, 255});
        addPiece({{2, 8}, {2, 9}}, {{10, 11}, {11, 11}}, {128, 0, 255});
    }
    std::shared_ptr<TBricks> piece;

    // A frame drawn `elapsed` ms into a 1000 ms puzzle.
    DrawCall barAt(int32_t elapsed) {
        TotalLen = 1000;
        // The clock is set outright and not advanced, so a later call may also turn it back.
        plat::headless::clock() = GuessTime + elapsed;
        const auto bars = callsOf(frame({{0, 0}}), CallKind::Rect);
        EXPECT_EQ(bars.size(), 1u);
        // The failed expectation above does not stop the test, so an empty list must not be
        // indexed.
        return bars.empty() ? DrawCall{} : bars[0];
    }
};

TEST_F(PlayLoopTest, TheBarRampsFromGreenThroughYellowToRed) {
    struct Case {
        int32_t elapsed;
        uint8_t red, green;
    };
    // Red climbs from 0 to 255 over the third quarter of the time, then green falls from 255 to 0
    // over the last. At 600 ms red is 0.1 * 4 * 255 = 102; at 999 ms green is 0.001 * 4 * 255, cut
    // to 1.
    const Case cases[] = {{0, 0, 255},   {500, 0, 255},   {600, 102, 255}, {750, 255, 255},
                          {900, 255, 102}, {999, 255, 1}, {1000, 255, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed);
        // Being late sticks from one frame to the next, so each case has to start without it.
        ToLate = 0;
        const auto bar = barAt(c.elapsed);
        EXPECT_EQ(bar.red, c.red);
        EXPECT_EQ(bar.green, c.green);
        EXPECT_EQ(bar.blue, 0);
        EXPECT_EQ(TimeLen, std::min(1.0f, static_cast<float>(c.elapsed) / 1000.0f));
        EXPECT_EQ(bar.h, -928.0f * TimeLen);
        EXPECT_EQ(ToLate, c.elapsed >= 1000 ? 1 : 0);
    }
}

TEST_F(PlayLoopTest, OnceLateTheBarStaysFullAndRedAndASolutionKeepsItThere) {
    const auto late = barAt(1700);
    EXPECT_EQ(TimeLen, 1.0f);
    EXPECT_EQ(ToLate, 1);
    EXPECT_EQ(late.h, -928.0f);
    EXPECT_EQ(late.red, 255);
    // a later clock that would read less changes nothing while late
    GuessTime = plat::clockMs();
    // By the clock alone this would be 100 / 1000 = 0.1. ToLate is still 1 from the first call,
    // and that keeps the bar full.
    const auto still = barAt(100);
    EXPECT_EQ(TimeLen, 1.0f);
    EXPECT_EQ((std::array<int, 2>{still.red, still.green}), (std::array<int, 2>{255, 0}));

    // solved late: the menu will see exactly 1.0
    piece->PointList = listOf({{10, 10}, {11, 10}});
    // One row below its target, so the drag up by one cell completes the puzzle.
    Bricks[1]->PointList = listOf({{10, 12}, {11, 12}});
    stopWhenWon = true;
    EXPECT_THROW(drag(10, 12, 0, -1), StopAtPresent);
    EXPECT_EQ(TimeLen, 1.0f);
}

TEST_F(PlayLoopTest, TheBarStandsRightOfTheFieldAndGrowsUpward) {
    for (const float s : {1.0f, 0.5f}) {
        SCOPED_TRACE(s);
        GlobalScale = s;
        // The cell and field sizes derive from the scale and must change with it. At 0.5 a cell is
        // 24 pixels and the bar starts at x = 486.
        cell_size = static_cast<int32_t>(48.0f * s);
        screen_size = cell_size * cell_count;
        ToLate = 0;
        const auto bar = barAt(250);
        EXPECT_EQ(bar.x, 972.0f * s);
        EXPECT_EQ(bar.y, 942.0f * s);
        EXPECT_EQ(bar.w, static_cast<float>(cell_size));
        // A quarter of the time gives 928 / 4 = 232 at both scales; the minus sign makes the bar
        // grow upward from its base.
        EXPECT_EQ(bar.h, -232.0f);  // the drawing layer scales it
        EXPECT_EQ(bar.scaleX, s);
        EXPECT_EQ(bar.scaleY, s);
        const auto track = callsOf(plat::headless::framesPresented() - 1, CallKind::Picture, "track");
        ASSERT_EQ(track.size(), 1u);
        EXPECT_EQ(track[0].x, static_cast<float>(screen_size));
        // The bar is pure green at this time, with red 0, so a red of 255 shows that its colour
        // was reset before the track was drawn.
        EXPECT_EQ(track[0].red, 255);
        EXPECT_EQ(track[0].green, 255);
    }
}

TEST_F(PlayLoopTest, AFrameDrawsBackgroundBarTargetAndPiecesInOrder) {
    const int32_t f = frame({{0, 0}});
    std::vector<std::string> order;
    for (const auto& call : drawCallsInFrame(f)) {
        if (call.kind == CallKind::Picture) order.push_back(call.picture);
        if (call.kind == CallKind::Rect) order.emplace_back("bar");
        if (call.kind == CallKind::Present) order.emplace_back("present");
    }
    // Two pieces of two cells give four target cells and four bricks. The target comes first so
    // that the pieces lie on top of it.
    EXPECT_EQ(order, (std::vector<std::string>{"background", "bar", "track", "empty", "empty", "empty", "empty",
                                               "brick", "brick", "brick", "brick", "present"}));
    const auto background = callsOf(f, CallKind::Picture, "background");
    EXPECT_EQ(background[0].scaleX, 2.0f);
    const auto empties = callsOf(f, CallKind::Picture, "empty");
    EXPECT_EQ(empties[1].x, 11.0f * 48);
    EXPECT_EQ(empties[1].y, 10.0f * 48);
    EXPECT_EQ(empties[1].scaleX, 1.0f);
    const auto bricks = callsOf(f, CallKind::Picture, "brick");
    EXPECT_EQ(bricks[0].red, 0);
    EXPECT_EQ(bricks[0].blue, 255);
    EXPECT_EQ(bricks[3].red, 128);
    // The drawing state outlives the frame, so the last piece's tint must not leak into whatever
    // is drawn next.
    EXPECT_EQ(plat::headless::drawingState().red, 255);
    EXPECT_EQ(plat::headless::drawingState().green, 255);
    EXPECT_EQ(plat::headless::drawingState().rotation, 0.0f);
}

TEST_F(PlayLoopTest, EveryLiveButterflyIsShownAndMayEmptyItsOwnSlot) {
    TBfly::cfg(120, 140);
    TBfly::Image = picture("butterfly");
    auto place = [](int32_t x, int32_t y) {
        auto b = TBfly::build();
        b->act = 1;
        // Position and target are the same, so the butterfly has nowhere to fly and stays where
        // the test put it.
        b->x = b->x_Tar = x;
        b->y = b->y_Tar = y;
        b->fly_per = 0;
        return b;
    };
    // Slot 0 is empty from the start, so the walk over the slots has to cope with a null entry as
    // well as with one that is cleared on the way.
    Bfly = {nullptr, place(-1, 500), place(500, 500)};  // slot 1 has flown off the field
    const int32_t f = frame({{0, 0}});
    EXPECT_EQ(Bfly[1], nullptr);
    EXPECT_NE(Bfly[2], nullptr);
    // The shared index has run to the end, so clearing slot 1 did not cut the walk short.
    EXPECT_EQ(Bflyidx, CntAllBfly);
    std::vector<std::string> order;
    for (const auto& call : drawCallsInFrame(f))
        if (call.kind == CallKind::Picture) order.push_back(call.picture);
    const auto firstButterfly = std::find(order.begin(), order.end(), "butterfly");
    // Without this check a frame with no butterfly would pass the next expectation, as the search
    // would start at the end.
    ASSERT_NE(firstButterfly, order.end());
    EXPECT_EQ(std::find(firstButterfly, order.end(), "brick"), order.end()) << "butterflies fly over the pieces";
}

TEST_F(PlayLoopTest, ThePreviewSnapsToTheNearestCellWithAOnePixelBias) {
    // Grabbed 40 px into cell (2,5); the preview's left edge is X − 40.
    const auto grab = pixel(2, 5, 40, 24);
    struct Case {
        int32_t left;
        int32_t column;
    };
    // The column is floor((left + 25) / 48), where half a cell would be 24. So 22 gives 47 / 48
    // and column 0, 23 gives 48 / 48 and column 1, and -26 falls to -1.
    const Case cases[] = {{-25, 0}, {-26, -1}, {0, 0}, {22, 0}, {23, 1}, {48 * 19 + 22, 19}, {48 * 19 + 23, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        piece->PointList = listOf({{2, 5}, {3, 5}});
        frame({grab});
        // The press comes a frame after the pointer arrives and before it moves, so the piece is
        // gripped 40 pixels into its cell.
        frame({grab, {1}});
        frame({{c.left + 40, grab.second}, {1}});
        ASSERT_TRUE(TestPointList);
        EXPECT_EQ(cellsOf(*TestPointList), (Cells{{c.column, 5}, {c.column + 1, 5}}));
        frame({{c.left + 40, grab.second}});
        frame({{c.left + 40, grab.second}});
        // The piece is two cells wide and the columns run from 0 to 19. A preview at column 19 is
        // still shown, but its drop is refused and the piece goes back to column 2.
        const bool accepted = c.column >= 0 && c.column + 1 <= 19;
        EXPECT_EQ(piece->PointList->get(0)[0], accepted ? c.column : 2);
    }
}

TEST_F(PlayLoopTest, TheMusicRestartsWithinAFrameOfItsEndOnlyWhileOn) {
    MusicSound = sound("music", 100);
    MusicOn = 1;
    MusicChannel = plat::startSound(MusicSound);
    int32_t startedAt = plat::clockMs();
    int32_t restarts = 0;
    for (int32_t i = 0; i < 60; ++i) {
        const auto before = MusicChannel;
        frame({{0, 0}});
        ASSERT_TRUE(plat::stillPlaying(MusicChannel)) << "frame " << i;
        if (!(MusicChannel == before)) {
            ++restarts;
            const int32_t gap = plat::clockMs() - startedAt;
            EXPECT_GE(gap, 100);
            // The sound lasts 100 ms and a frame at most 17, so a restart in the first frame after
            // the end comes before 117 ms.
            EXPECT_LT(gap, 117) << "more than one frame late";
            startedAt = plat::clockMs();
        }
    }
    // Sixty frames last about 1000 ms, and eight rounds of at most 116 ms take 928.
    EXPECT_GE(restarts, 8);

    MusicOn = 0;
    const int32_t playsBefore = plays("music");
    // Thirty frames are about 500 ms, well past the end of a 100 ms sound that was already
    // playing.
    frames(30, {{0, 0}});
    EXPECT_FALSE(plat::stillPlaying(MusicChannel));
    EXPECT_EQ(plays("music"), playsBefore);
}

TEST_F(PlayLoopTest, AWinIsSeenWhenTheFrameIsPresented) {
    piece->PointList = listOf({{10, 10}, {11, 10}});
    Bricks[1]->PointList = listOf({{10, 12}, {11, 12}});
    stopWhenWon = true;
    EXPECT_THROW(drag(10, 12, 0, -1), StopAtPresent);
    // One entry for each frame presented: Won is already set when the fifth goes out, so the win
    // is not held over to a later frame.
    EXPECT_EQ(wonAtPresent, (std::vector<uint8_t>{0, 0, 0, 0, 1}));
    EXPECT_EQ(plays("won"), 1);
}

TEST_F(PlayLoopTest, EscapeWaitsForTheKeyWithoutDrawing) {
    struct StillWaiting {};
    int32_t polls = 0;
    plat::headless::setPollHook([&] {
        // The key is never let go, so the wait would last for ever; throwing from the poll hook is
        // the way out. The local type cannot be mistaken for another exception.
        if (++polls == 50) throw StillWaiting{};
    });
    plat::headless::input().keys = {plat::key::Escape};
    const int32_t f = plat::headless::framesPresented();
    EXPECT_THROW(frame({{0, 0}}), StillWaiting);
    EXPECT_EQ(plat::headless::framesPresented(), f + 1) << "only the frame itself was presented";
}

TEST_F(PlayLoopTest, ACloseRequestEndsTheProgramAfterTheFrame) {
    bool hookRan = false;
    plat::atProgramEnd([&] { hookRan = true; });
    plat::headless::input().quitRequested = true;
    try {
        frame({{0, 0}});
        FAIL() << "the program went on";
    } catch (const plat::headless::ProgramEnded& end) {
        // The frame in progress is still presented before the program ends.
        EXPECT_EQ(end.frame, 1);
    }
    EXPECT_TRUE(hookRan);
}

TEST_F(PlayLoopTest, PlayLoopRunsPassesUntilTheProgramEnds) {
    plat::headless::setInputScript([](int32_t next) {
        if (next == 5) plat::headless::input().quitRequested = true;
    });
    EXPECT_THROW(PlayLoop(), plat::headless::ProgramEnded);
    // Frames count from 0 and the request arrives with frame 5, which is still shown, so frames 0
    // to 5 make six.
    EXPECT_EQ(plat::headless::framesPresented(), 6);
}

}  // namespace
