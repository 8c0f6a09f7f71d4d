/*
 * Checks a burst of stars by setting the headless clock by hand and reading the logged draw calls.
 * Build fixes the start point, drift and fall of the stars. The first draw only starts the clock
 * and the sound, and later draws work out the stars from the time passed since then. A test must
 * therefore draw once before it looks at any moment, and it may visit the moments in any order
 * while the burst is running. The image, sound and sizes are globals that the fixture sets before
 * a shower is built.
 */
#include "effects/TStarShower.h"

#include "support/Fixture.h"

#include <cmath>
#include <set>

namespace hl = plat::headless;

namespace {

constexpr const char* Star = "star";

class TStarShowerTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        useScale(1.0f);
        StarShowerImage = std::make_shared<plat::Picture>();
        StarShowerImage->name = Star;
        StarShowerSound = std::make_shared<plat::Sound>();
        StarShowerSound->name = "fanfare";
        StarShowerSound->lengthMs = 7600;
    }
    // The three values belong together and must be set before build, which takes the fall from the
    // screen size. The cell size is cut to a whole number first, so 0.5 gives 24 and 0.75 gives
    // 36.
    void useScale(float s) {
        GlobalScale = s;
        cell_size = static_cast<int32_t>(48.0f * s);
        screen_size = cell_size * cell_count;
    }
    // A shower whose star i starts at x = 300 + i and does not drift, so each
    // draw names its star.
    std::shared_ptr<TStarShower> labelled(int32_t count, int32_t period) {
        // Build fills the vectors with random numbers. Overwriting them afterwards keeps its
        // counts and times but makes the horizontal positions known.
        auto shower = TStarShower::build(count, period, 300);
        for (int32_t i = 0; i < count; ++i) {
            shower->x[static_cast<size_t>(i)] = 300 + i;
            shower->x_way[static_cast<size_t>(i)] = 0;
        }
        return shower;
    }
    // Draws once at `elapsed` ms after the first draw; returns the stars drawn.
    std::set<int32_t> drawAt(TStarShower& shower, int32_t started, int32_t elapsed) {
        hl::clock() = started + elapsed;
        // Drops the calls of earlier draws, so the result describes this moment alone.
        hl::clearLogs();
        shower.draw();
        std::set<int32_t> stars;
        for (const auto& call : hl::drawCalls())
            if (call.kind == hl::CallKind::Picture) stars.insert(static_cast<int32_t>(call.x) - 300);
        return stars;
    }
    static std::vector<hl::DrawCall> pictures() {
        std::vector<hl::DrawCall> out;
        for (const auto& call : hl::drawCalls())
            if (call.kind == hl::CallKind::Picture) out.push_back(call);
        return out;
    }
};

TEST_F(TStarShowerTest, BuildDrawsEachStarsStartTravelAndFallInOrder) {
    useScale(0.5f);  // S 480: the fall lies between half and all of 480 - 334
    // The whole numbers are drawn star by star as x, y and drift, so the first star takes 130, 540
    // and -20. Drawing all x values first would mix up the stars.
    hl::scriptRandomInts({130, 540, -20, 370, 600, 75});
    hl::scriptRandomReals({0.0f, 0.5f});
    const auto shower = TStarShower::build(2, 2000, 150);
    EXPECT_EQ(shower->Count, 2);
    EXPECT_EQ(shower->Period, 2000);
    EXPECT_EQ(shower->Status, 0);
    EXPECT_FALSE(shower->SpeedControl);
    EXPECT_EQ(shower->x, (std::vector<int32_t>{130, 370}));
    EXPECT_EQ(shower->y, (std::vector<int32_t>{540, 600}));
    EXPECT_EQ(shower->x_way, (std::vector<int32_t>{-20, 75}));
    // The full fall is 480 - 334 = 146 and half of it 73. A random 0.0 gives 73, and 0.5 gives 73
    // + 36.5 = 109.5, cut to 109.
    EXPECT_EQ(shower->y_way, (std::vector<int32_t>{73, 109}));

    // Unscripted, every star lies in its box (scale 1, Spread 300).
    useScale(1.0f);
    const auto many = TStarShower::build(471, 4002, 300);
    ASSERT_EQ(many->x.size(), 471u);
    for (size_t i = 0; i < 471; ++i) {
        EXPECT_GE(many->x[i], 250);
        EXPECT_LE(many->x[i], 750);
        EXPECT_GE(many->y[i], 530);
        EXPECT_LE(many->y[i], 680);
        EXPECT_GE(many->x_way[i], -300);
        EXPECT_LE(many->x_way[i], 300);
        EXPECT_GE(many->y_way[i], 146);
        // At scale 1 the limits double to 146 and 292, and the upper one is not reached.
        EXPECT_LT(many->y_way[i], 292);
    }
}

TEST_F(TStarShowerTest, TheFirstDrawOnlyStartsTheFanfare) {
    struct Case {
        int32_t pieces;
        uint8_t soundOn;
        float volume;
    };
    // The volume grows by 1/7 per piece from 0.3 at three pieces: 4 gives 0.442857 and 10 gives
    // 1.3.
    const Case cases[] = {{3, 1, 0.3f}, {4, 1, 0.442857f}, {9, 1, 1.157143f}, {10, 1, 1.3f}, {10, 0, 0}};
    for (const auto& c : cases) {
        hl::clearLogs();
        BrickTotalCount = c.pieces;
        SoundOn = c.soundOn;
        const auto shower = TStarShower::build(9, 2000, 300);
        shower->draw();
        EXPECT_TRUE(pictures().empty());
        EXPECT_EQ(shower->Status, 1);
        // The clock object does not exist until the first draw creates it. The assertion guards
        // the access below.
        ASSERT_TRUE(shower->SpeedControl);
        EXPECT_EQ(shower->SpeedControl->StartTime, hl::clock());
        // With sound switched off the burst still runs, but nothing reaches the sound log.
        // Otherwise the sound is started first, because the volume is set on the channel it plays
        // on.
        const auto& sounds = hl::soundCalls();
        if (c.soundOn == 0) {
            EXPECT_TRUE(sounds.empty());
            continue;
        }
        ASSERT_EQ(sounds.size(), 2u) << c.pieces;
        EXPECT_EQ(sounds[0].kind, hl::SoundKind::Play);
        EXPECT_EQ(sounds[0].sound, "fanfare");
        EXPECT_EQ(sounds[1].kind, hl::SoundKind::Volume);
        EXPECT_EQ(sounds[1].channel, sounds[0].channel);
        EXPECT_NEAR(sounds[1].volume, c.volume, 1e-5f) << c.pieces << " pieces, passed on unclamped";
    }
}

TEST_F(TStarShowerTest, StarsStartOneAfterAnotherAndShowForOnePeriod) {
    const auto shower = labelled(9, 2000);
    const int32_t started = hl::clock();
    shower->draw();
    // Star i starts at i * 2000 / 9. After 1000 ms star 4 (888) has started and star 5 (1111) has
    // not. After 2100 ms star 0 is over, while star 1 lasts until 2222.
    EXPECT_EQ(drawAt(*shower, started, 1000), (std::set<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(drawAt(*shower, started, 2100), (std::set<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    // (The clock may be set back: the shower keeps no memory but its status.)
    for (int32_t i = 0; i < 9; ++i) {
        const int32_t start = i * 2000 / 9;  // 0, 222, 444, …, 1777
        // At its exact start a star has progress 0, and at start + 2000 it has reached the end.
        // Both limits are exclusive, which leaves 1999 visible milliseconds.
        EXPECT_FALSE(drawAt(*shower, started, start).contains(i)) << "star " << i << " has no size yet";
        EXPECT_TRUE(drawAt(*shower, started, start + 1).contains(i)) << "star " << i;
        EXPECT_TRUE(drawAt(*shower, started, start + 1999).contains(i)) << "star " << i;
        EXPECT_FALSE(drawAt(*shower, started, start + 2000).contains(i)) << "star " << i << " has faded";
    }
}

TEST_F(TStarShowerTest, TheBurstEndsWhenTheLastStarHasFlown) {
    struct Case {
        int32_t count, period, end;
    };
    // The end is the last star's start plus one period: for nine stars 8 * 2000 / 9 = 1777, and
    // 1777 + 2000 = 3777. The start is cut to a whole number, so the order of multiplying and
    // dividing matters.
    const Case cases[] = {{9, 2000, 3777}, {16, 2286, 4429}, {153, 3430, 6837}, {471, 4002, 7995}, {1, 2000, 2000}};
    for (const auto& c : cases) {
        const auto shower = TStarShower::build(c.count, c.period, 300);
        const int32_t started = hl::clock();
        shower->draw();
        drawAt(*shower, started, c.end - 1);
        EXPECT_EQ(shower->Status, 1) << c.count;
        drawAt(*shower, started, c.end);
        EXPECT_EQ(shower->Status, 2) << c.count;
        // Finished: nothing is drawn and the drawing state is left alone.
        EXPECT_TRUE(drawAt(*shower, started, c.end + 1).empty());
        EXPECT_TRUE(hl::drawCalls().empty());
    }
}

TEST_F(TStarShowerTest, WithoutStarsNothingIsDrawnAndItNeverFinishes) {
    const auto shower = TStarShower::build(0, 2000, 300);
    const int32_t started = hl::clock();
    shower->draw();
    // The burst ends with its last star, and with none there is nothing to end it, so code that
    // waits for status 2 would wait forever.
    for (int32_t t : {0, 1000, 5000, 100000}) {
        EXPECT_TRUE(drawAt(*shower, started, t).empty());
        EXPECT_EQ(shower->Status, 1);
    }
}

TEST_F(TStarShowerTest, AStarGrowsTumblesDriftsAndFades) {
    useScale(0.75f);
    const auto shower = TStarShower::build(1, 2000, 225);
    shower->x[0] = 400;
    shower->y[0] = 500;
    shower->x_way[0] = -50;
    shower->y_way[0] = 120;
    const int32_t started = hl::clock();
    shower->draw();
    // Half way, alpha is 1 - 0.5 * 0.5 = 0.75 and the size 0.75 * 0.5 = 0.375. The height is also
    // multiplied by the sine of 500 degrees, about 0.643, which makes the star seem to turn over.
    drawAt(*shower, started, 1000);  // p = 0.5
    const auto drawn = pictures();
    ASSERT_EQ(drawn.size(), 1u);
    const auto& star = drawn[0];
    EXPECT_EQ(star.picture, Star);
    EXPECT_EQ(star.pictureFrame, 0);
    EXPECT_FLOAT_EQ(star.alpha, 0.75f);
    EXPECT_FLOAT_EQ(star.scaleX, 0.375f);
    EXPECT_NEAR(star.scaleY, 0.375f * std::sin(500.0 * 3.14159265358979 / 180.0), 1e-5);
    // The drift so far is half of -50, so -25 pixels, and -25 * 4 = -100 degrees.
    EXPECT_FLOAT_EQ(star.rotation, -100.0f) << "4 degrees per pixel of drift, anticlockwise to the left";
    EXPECT_FLOAT_EQ(star.x, 375.0f);
    EXPECT_NEAR(star.y, 500.0f + 120.0f * -0.045346f, 1e-3f) << "still lifted: curve 6 dips first";

    const auto state = hl::drawingState();
    EXPECT_FLOAT_EQ(state.alpha, 1.0f);
    // The scale goes back to GlobalScale and not to 1, because the drawing that follows expects
    // the scaled state.
    EXPECT_FLOAT_EQ(state.scaleX, 0.75f);
    EXPECT_FLOAT_EQ(state.scaleY, 0.75f);
    EXPECT_FLOAT_EQ(state.rotation, 0.0f);

    drawAt(*shower, started, 1900);  // p = 0.95: the fall through curve 6 is nearly done
    ASSERT_EQ(pictures().size(), 1u);
    EXPECT_GT(pictures()[0].y, 500.0f + 120.0f * 0.8f);
    EXPECT_NEAR(pictures()[0].alpha, 1.0f - 0.95f * 0.95f, 1e-5f);
}

TEST_F(TStarShowerTest, TheStateIsResetAfterEveryRunningFrame) {
    const auto shower = TStarShower::build(50, 2858, 300);
    const int32_t started = hl::clock();
    shower->draw();
    // Star 49 starts at 2800 and ends at 5658, so 5657 is the last running millisecond. At 0 no
    // star is visible yet, but the state must be right there too.
    for (int32_t t : {0, 500, 2000, 4000, 5657}) {
        drawAt(*shower, started, t);
        const auto state = hl::drawingState();
        EXPECT_FLOAT_EQ(state.alpha, 1.0f) << t;
        EXPECT_FLOAT_EQ(state.scaleX, 1.0f) << t;
        EXPECT_FLOAT_EQ(state.scaleY, 1.0f) << t;
        EXPECT_FLOAT_EQ(state.rotation, 0.0f) << t;
    }
}

}  // namespace
