/*
 * Plays butterflies through whole lives on the headless backend and checks timing, targets, drawn
 * frames and the moment a slot is emptied. The tests fill the global slots, then step one at a
 * time through frame(), which sets Bflyidx, calls show() and presents, so that the clock moves on.
 * In act, 0 is a new butterfly, 1 and 3 are flights, 4 and 5 rests, and 6 is the order to leave.
 * The field size comes from the globals set by useScale(), which has to run before butterflies are
 * built.
 */
#include "effects/TBfly.h"

#include "support/Fixture.h"

#include <cmath>

namespace hl = plat::headless;

namespace {

constexpr const char* Sheet = "butterfly sheet";

class TBflyTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        useScale(1.0f);
        TBfly::cfg(120, 140);
        TBfly::Image = std::make_shared<plat::Picture>();
        TBfly::Image->name = Sheet;
        Bfly.assign(CntAllBfly, nullptr);
    }
    void useScale(float s) {
        GlobalScale = s;
        // The cell is cut to whole pixels before it is multiplied, so the field can be smaller
        // than 960 * s: at 0.35 the cell is 16, not 16.8, and with 20 cells the field is 320, not
        // 336.
        cell_size = static_cast<int32_t>(48.0f * s);
        screen_size = cell_size * cell_count;
    }
    // What the menu does after a win at the top level.
    void fillSlots() {
        // The global index is the loop counter itself, so build() runs with Bflyidx on the slot
        // being filled. Afterwards it stands at CntAllBfly, past the last slot, and has to be set
        // again before show() or getNTar().
        for (Bflyidx = 0; Bflyidx < CntAllBfly; ++Bflyidx) Bfly[static_cast<size_t>(Bflyidx)] = TBfly::build();
    }
    // One frame of slot `slot`: show, then present. Returns the butterfly draws of the frame.
    std::vector<hl::DrawCall> frame(int32_t slot) {
        hl::clearLogs();
        Bflyidx = slot;
        if (Bfly[static_cast<size_t>(slot)]) Bfly[static_cast<size_t>(slot)]->show();
        std::vector<hl::DrawCall> draws;
        for (const auto& call : hl::drawCalls())
            if (call.kind == hl::CallKind::Picture && call.picture == Sheet) draws.push_back(call);
        plat::presentFrame();
        return draws;
    }
    static bool onField(int32_t x, int32_t y) {
        return x >= 0 && x <= screen_size && y >= 0 && y <= screen_size;
    }
};

TEST_F(TBflyTest, CfgSetsTheSequencesAndLoadsTheSheetOfTheKind) {
    TBfly::resetTypeGlobals();
    BflyNr = 7;
    EXPECT_EQ(TBfly::cfg(120, 140), nullptr);
    EXPECT_EQ(TBfly::CntFrames, 12);
    EXPECT_EQ(TBfly::FlyFr1, (std::vector<int32_t>{0, 1, 3, 5, 7, 9, 11, 10, 8, 6, 4, 2}));
    EXPECT_EQ(TBfly::FlyFr2, (std::vector<int32_t>{0, 2, 5, 8, 10, 11, 9, 6, 3, 1}));
    EXPECT_EQ(TBfly::FlyFr3, (std::vector<int32_t>{0, 3, 6, 9, 11, 8, 5, 2}));
    EXPECT_EQ(TBfly::WaitFr, (std::vector<int32_t>{0, 1, 2, 3, 2, 1}));
    ASSERT_TRUE(TBfly::Image) << "the built-in sheets are part of the program";
    EXPECT_EQ(TBfly::Image->name, "incbin::Images/Butterflies/7.png");
    EXPECT_EQ(TBfly::Image->frameWidth, 120);
    EXPECT_EQ(TBfly::Image->frameCount, 12);
    EXPECT_FLOAT_EQ(TBfly::Image->handleX, 60.0f);
    EXPECT_FLOAT_EQ(TBfly::Image->handleY, 70.0f);
    resetGlobals();
    EXPECT_FALSE(TBfly::Image);
    EXPECT_TRUE(TBfly::FlyFr1.empty());
}

TEST_F(TBflyTest, NewButterfliesWaitJustOutsideTheFieldAndTheFirstShowDrawsNothing) {
    std::set<int32_t> sides;
    for (int run = 0; run < 60; ++run) {
        fillSlots();
        for (int32_t slot = 0; slot < CntAllBfly; ++slot) {
            const TBfly& b = *Bfly[static_cast<size_t>(slot)];
            const bool alongSide = b.y >= 0 && b.y <= 960, alongTop = b.x >= 0 && b.x <= 960;
            // The start is half a 120 x 140 frame beyond an edge: -60 and 960 + 60 across, -70 and
            // 960 + 70 down.
            if (b.x == -60 && alongSide) sides.insert(0);
            else if (b.x == 1020 && alongSide) sides.insert(1);
            else if (b.y == -70 && alongTop) sides.insert(2);
            else if (b.y == 1030 && alongTop) sides.insert(3);
            else ADD_FAILURE() << "starts at " << b.x << ", " << b.y;
            EXPECT_EQ(b.act, 0);
            EXPECT_GE(b.r, 0.0f);
            EXPECT_LT(b.r, 360.0f);
            EXPECT_GE(b.rot_per, 1000);
            EXPECT_LE(b.rot_per, 5000);
            ASSERT_TRUE(b.XY_TiCtr && b.R_TiCtr);
            EXPECT_EQ(b.R_TiCtr->StTi, hl::clock());
        }
    }
    EXPECT_EQ(sides.size(), 4u);

    for (int32_t slot = 0; slot < CntAllBfly; ++slot) {
        EXPECT_TRUE(frame(slot).empty());
        const TBfly& b = *Bfly[static_cast<size_t>(slot)];
        EXPECT_EQ(b.act, 1);
        EXPECT_GE(b.x_Tar, 60);
        EXPECT_LE(b.x_Tar, 900);
        EXPECT_GE(b.y_Tar, 70);
        EXPECT_LE(b.y_Tar, 890);
        const double distance = std::hypot(b.x_Tar - b.x, b.y_Tar - b.y);
        // The product is cut to whole milliseconds, not rounded. A target 300 across and 400 down
        // is 500 pixels away and takes 4000 ms.
        EXPECT_EQ(b.fly_per, static_cast<int32_t>(8 * distance)) << "8 ms per pixel";
    }
}

TEST_F(TBflyTest, ArrivalOnTheFieldRestsAndArrivalOutsideEmptiesTheSlot) {
    fillSlots();
    auto& b = *Bfly[1];
    frame(1);  // sets off
    int frames = 0;
    while (b.act < 4) {
        const auto draws = frame(1);
        if (b.act < 4) {
            ASSERT_EQ(draws.size(), 1u) << "a flying butterfly is drawn every frame";
        }
        ASSERT_LT(++frames, 2000);
    }
    EXPECT_LE(std::abs(b.x - b.x_Tar), 1);
    EXPECT_LE(std::abs(b.y - b.y_Tar), 1);
    EXPECT_GE(b.wait_per, 3000);
    EXPECT_LE(b.wait_per, 7000);
    EXPECT_EQ(b.frmidx, 0);
    EXPECT_TRUE(Bfly[1]) << "a place on the field keeps its slot";
    EXPECT_LE(frames * 16, b.fly_per + 34) << "arrived by the end of the flight time";

    b.act = 6;
    const int32_t restX = b.x, restY = b.y;
    EXPECT_TRUE(frame(1).empty()) << "the leaving order draws nothing";
    EXPECT_EQ(b.x, restX);
    EXPECT_EQ(b.y, restY);
    EXPECT_EQ(b.act, 1);
    EXPECT_FALSE(onField(b.x_Tar, b.y_Tar));
    EXPECT_EQ(b.fly_per, static_cast<int32_t>(4 * std::hypot(b.x_Tar - b.x, b.y_Tar - b.y)));
    // A weak pointer, since a shared one would itself keep the butterfly alive. The loop tests the
    // slot and not b, which dangles as soon as the slot is emptied.
    std::weak_ptr<TBfly> watch = Bfly[1];
    frames = 0;
    while (Bfly[1]) {
        frame(1);
        ASSERT_LT(++frames, 2000);
    }
    EXPECT_TRUE(watch.expired()) << "nothing else holds a butterfly that has left";
    EXPECT_TRUE(Bfly[0] && Bfly[2]);
}

TEST_F(TBflyTest, OnlyAPointOutsideTheFieldRemovesTheButterfly) {
    struct Case {
        int32_t x, y;
        bool kept;
    };
    const Case cases[] = {{0, 500, true},  {960, 500, true}, {500, 0, true},    {500, 960, true},
                          {-1, 500, false}, {961, 500, false}, {500, -1, false}, {500, 961, false}};
    for (const auto& c : cases) {
        Bfly[0] = TBfly::build();
        auto& b = *Bfly[0];
        b.act = 1;
        // Standing on its target with no flight time left, the butterfly arrives in the very next
        // show(), so the point alone decides whether the slot survives.
        b.x = b.x_Tar = c.x;
        b.y = b.y_Tar = c.y;
        b.fly_per = 0;  // already there
        frame(0);
        EXPECT_EQ(Bfly[0] != nullptr, c.kept) << c.x << ", " << c.y;
    }
}

TEST_F(TBflyTest, LeavingBeforeEverBeingDrawnStartsFromTheCorner) {
    fillSlots();
    Bfly[2]->act = 6;
    EXPECT_TRUE(frame(2).empty());
    EXPECT_EQ(Bfly[2]->x, 0);
    EXPECT_EQ(Bfly[2]->y, 0);
    EXPECT_EQ(Bfly[2]->act, 1);
    EXPECT_FALSE(onField(Bfly[2]->x_Tar, Bfly[2]->y_Tar));
}

TEST_F(TBflyTest, EveryWingBeatRunsItsWholeSequence) {
    fillSlots();
    auto& b = *Bfly[0];
    frame(0);
    b.fly_per = 60000;  // a long flight: many beats before arrival
    std::vector<int32_t> drawn;
    for (int i = 0; i < 400; ++i) {
        const auto draws = frame(0);
        ASSERT_EQ(draws.size(), 1u);
        drawn.push_back(draws[0].pictureFrame);
    }
    // The drawn frames are whole sequences one after another, the first beat 1.
    const std::vector<const std::vector<int32_t>*> beats = {&TBfly::FlyFr1, &TBfly::FlyFr2, &TBfly::FlyFr3};
    size_t at = 0;
    std::set<int32_t> used;
    bool first = true;
    // Twelve is the length of the longest sequence, so a beat is compared only if it lies within
    // the recorded frames, whichever it is.
    while (at + 12 <= drawn.size()) {
        ASSERT_EQ(drawn[at], 0);
        // The three sequences begin with 0 and go on with 1, 2 and 3, so the second frame names
        // the beat. Had a new beat begun before the last was done, the comparison below would
        // fail.
        const int32_t which = drawn[at + 1];  // 1, 2 or 3: the second frames differ
        ASSERT_TRUE(which >= 1 && which <= 3) << "at " << at;
        if (first) {
            EXPECT_EQ(which, 1);
        }
        first = false;
        used.insert(which);
        const auto& beat = *beats[static_cast<size_t>(which - 1)];
        for (size_t k = 0; k < beat.size(); ++k) ASSERT_EQ(drawn[at + k], beat[k]) << "at " << at + k;
        at += beat.size();
    }
    EXPECT_EQ(used.size(), 3u);
}

TEST_F(TBflyTest, RestingShowsTheTwitchAndEndsOnTheClosedFrame) {
    Bfly[0] = TBfly::build();
    auto& b = *Bfly[0];
    b.act = 5;  // closed wings
    b.x = 400;
    b.y = 300;
    b.r = 123.0f;
    b.wait_Ti = b.flt_Ti = hl::clock();
    b.wait_per = 3000;
    std::set<int32_t> shown;
    int32_t lastFrame = -1;
    while (b.act == 5) {
        const auto draws = frame(0);
        ASSERT_EQ(draws.size(), 1u);
        EXPECT_FLOAT_EQ(draws[0].rotation, 123.0f) << "a resting butterfly keeps its heading";
        EXPECT_EQ(draws[0].x, 400.0f);
        shown.insert(draws[0].pictureFrame);
        lastFrame = draws[0].pictureFrame;
        ASSERT_LT(hl::clock() - b.wait_Ti, 3100);
    }
    EXPECT_EQ(lastFrame, 11) << "the frame in which the rest ends";
    EXPECT_EQ(b.act, 3);
    // The frame that ends the rest also picks the next target, and this flight runs at 7 ms per
    // pixel, between the 8 of a first flight and the 4 of leaving.
    EXPECT_EQ(b.fly_per, static_cast<int32_t>(7 * std::hypot(b.x_Tar - 400, b.y_Tar - 300)));
    for (const int32_t f : shown) EXPECT_TRUE(f >= 8 && f <= 11) << f;
    EXPECT_GT(shown.size(), 1u) << "it twitched within three seconds";
}

TEST_F(TBflyTest, TheHeadingNeverDecreases) {
    fillSlots();
    for (int32_t slot = 0; slot < CntAllBfly; ++slot) frame(slot);
    float previous = -1.0f;
    for (int i = 0; i < 3000; ++i) {  // arrivals, rests, flights on
        if (i == 2500) Bfly[0]->act = 6;
        if (!Bfly[0]) break;
        const auto draws = frame(0);
        if (draws.empty()) continue;
        EXPECT_GE(draws[0].rotation, previous) << "frame " << i;
        previous = draws[0].rotation;
    }
    // The heading is not wrapped at 360, which is why frames can be compared directly even after a
    // full turn.
    EXPECT_GT(previous, 360.0f);
}

TEST_F(TBflyTest, ANewPlaceKeepsItsDistanceWhenOneExists) {
    fillSlots();
    for (const auto& other : {Bfly[1], Bfly[2]}) {
        other->x = other->x_Tar = 480;
        other->y = other->y_Tar = 480;
    }
    Bflyidx = 0;
    for (int i = 0; i < 200; ++i) {
        const auto [cx, cy] = Bfly[0]->getNTar();
        // 92 pixels on one axis are enough: 572, 480 keeps its distance from 480, 480, while 571,
        // 571 does not.
        EXPECT_TRUE(std::abs(cx - 480) >= 92 || std::abs(cy - 480) >= 92) << cx << ", " << cy;
    }
    // Its own place does not count.
    Bfly[0]->x = Bfly[0]->x_Tar = 200;
    Bfly[0]->y = Bfly[0]->y_Tar = 200;
    // The script supplies x, then y. The candidate is the butterfly's own position and 280 away
    // from the others on both axes, so it must be taken at the first try.
    hl::scriptRandomInts({200, 200});
    EXPECT_EQ(Bfly[0]->getNTar(), (std::array<int32_t, 2>{200, 200}));
}

TEST_F(TBflyTest, AHopelessSearchEndsOnTheFarthestCandidate) {
    useScale(0.25f);  // field of 240: candidates in 60..180 × 70..170
    fillSlots();
    Bfly[1] = nullptr;
    // With the neighbour in the middle of the field, a candidate is at most 60 away across and 50
    // down, never the 92 asked for, so none can satisfy the search.
    Bfly[2]->x = Bfly[2]->x_Tar = 120;
    Bfly[2]->y = Bfly[2]->y_Tar = 120;
    std::vector<int32_t> draws;
    // Two numbers make a candidate, so 500 and 501 are x and y of the same one: 60, 170, a corner.
    // The rest repeat 120, 120, right on the neighbour, so the search has to remember its best
    // find.
    for (int i = 0; i < 4000; ++i) draws.push_back(i == 500 ? 60 : i == 501 ? 170 : 120);
    hl::scriptRandomInts(draws);
    Bflyidx = 0;
    EXPECT_EQ(Bfly[0]->getNTar(), (std::array<int32_t, 2>{60, 170}));
}

TEST_F(TBflyTest, EverySearchEndsOnEveryFieldSize) {
    for (const float scale : {1.0f, 0.75f, 0.5f, 0.35f, 0.25f, 0.1f}) {
        useScale(scale);
        const int32_t s = screen_size;
        Bfly.assign(CntAllBfly, nullptr);
        fillSlots();  // the first searches after a win: the others have no target yet
        for (int32_t slot = 0; slot < CntAllBfly; ++slot) {
            frame(slot);
            const TBfly& b = *Bfly[static_cast<size_t>(slot)];
            EXPECT_EQ(b.act, 1);
            // On small fields the margins cross: at 0.1 the field is 80 wide, so 80 - 60 = 20 lies
            // below 60 and x may be 20 to 60. Taking min and max makes the check hold for both
            // orders.
            EXPECT_GE(b.x_Tar, std::min(60, s - 60)) << scale;
            EXPECT_LE(b.x_Tar, std::max(60, s - 60)) << scale;
            EXPECT_GE(b.y_Tar, std::min(70, s - 70)) << scale;
            EXPECT_LE(b.y_Tar, std::max(70, s - 70)) << scale;
        }
        // And the butterflies live on: flights, rests and flights on all end.
        for (int i = 0; i < 1500; ++i) {
            for (int32_t slot = 0; slot < CntAllBfly; ++slot) frame(slot);
        }
        for (const auto& b : Bfly) EXPECT_TRUE(b) << "nobody left the field by itself at " << scale;
    }
}

TEST_F(TBflyTest, AFlightOfLengthZeroArrivesAtOnce) {
    Bfly[0] = TBfly::build();
    auto& b = *Bfly[0];
    b.act = 4;
    b.x = 300;
    b.y = 300;
    // A rest of 3000 ms that began 8000 ms ago is over, so the next show() has to pick a target.
    b.wait_Ti = b.flt_Ti = hl::clock() - 8000;
    b.wait_per = 3000;
    hl::scriptRandomInts({300, 300});  // the new place is where it sits
    frame(0);
    ASSERT_EQ(b.act, 3);
    EXPECT_EQ(b.fly_per, 0);
    // No flight time is left to measure progress against, yet the position must come out as
    // exactly 300. Either of the two rests may follow.
    const auto draws = frame(0);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].x, 300.0f);
    EXPECT_TRUE(b.act == 4 || b.act == 5);
    EXPECT_EQ(b.x, 300);
}

}  // namespace
