// What the play loop hands over to, seen through the stand-ins for the title
// menu and the solution display (app/StandIns.cpp); goes when they go.
#include "support/PlayFixture.h"

namespace {

class StandIns : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        addPiece({{10, 10}, {11, 10}}, {{10, 10}, {11, 10}}, {0, 255, 255});
        addPiece({{10, 12}, {11, 12}}, {{10, 11}, {11, 11}}, {128, 0, 255});
    }
};

TEST_F(StandIns, AWinBuildsTheNextPuzzleAndStartsItsClock) {
    const auto oldPuzzle = Bricks;
    drag(10, 12, 0, -1);
    EXPECT_EQ(wonAtPresent.back(), 1);
    EXPECT_NE(Bricks, oldPuzzle);
    EXPECT_EQ(Won, 0);
    EXPECT_EQ(GuessTime, plat::clockMs());
}

TEST_F(StandIns, EscapeShowsTheSolutionOnceTheKeyIsReleased) {
    int32_t polls = 0;
    plat::headless::setPollHook([&] {
        if (++polls == 50) plat::headless::input().keys.clear();
    });
    plat::headless::input().keys = {plat::key::Escape};
    const auto oldPuzzle = Bricks;
    frame({{0, 0}});
    EXPECT_GE(polls, 50);
    EXPECT_EQ(cellsOf(*oldPuzzle[1]->PointList), (Cells{{10, 11}, {11, 11}}));
    EXPECT_NE(Bricks, oldPuzzle);
}

}  // namespace
