// The pause of a running puzzle, through the play loop on the fake machine:
// what starts it, what ends it, and that the clock, the field, the sound and
// the puzzle stand still in between.
#include "app/TPause.h"

#include "support/PlayFixture.h"

#include <functional>

namespace {

namespace hl = plat::headless;
using hl::CallKind;

int32_t picturesIn(int32_t frame, const std::string& name) {
    int32_t n = 0;
    for (const auto& call : hl::drawCallsInFrame(frame))
        if (call.kind == CallKind::Picture && call.picture == name) ++n;
    return n;
}

float barHeightIn(int32_t frame) {
    for (const auto& call : hl::drawCallsInFrame(frame))
        if (call.kind == CallKind::Rect) return call.h;
    ADD_FAILURE() << "no time bar in frame " << frame;
    return 0.0f;
}

int32_t soundPlaysSince(size_t first) {
    int32_t n = 0;
    const auto& calls = hl::soundCalls();
    for (size_t i = first; i < calls.size(); ++i) n += calls[i].kind == hl::SoundKind::Play ? 1 : 0;
    return n;
}

class PauseTest : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        PausePicture = picture("pause");
        // One drag of the first piece by (8, 5) solves the puzzle.
        piece = addPiece({{2, 5}, {3, 5}}, {{10, 10}, {11, 10}}, {0, 255, 255});
        addPiece({{10, 11}, {11, 11}}, {{10, 11}, {11, 11}}, {128, 0, 255});
        MusicOn = 1;
        MusicChannel = plat::startSound(MusicSound);
    }

    // A frame with `key` held (and let go afterwards).
    int32_t frameWithKey(int32_t key, const Input& in = {Away}) {
        hl::input().keys.insert(key);
        const int32_t f = frame(in);
        hl::input().keys.erase(key);
        return f;
    }

    // A frame in which `press` goes down.
    int32_t frameWithPress(plat::KeyPress press) {
        hl::input().presses.push_back(press);
        return frame({Away});
    }

    // Every frame from `first` to the latest shows the cover and the same bar,
    // and nothing of the puzzle.
    void expectCovered(int32_t first, float bar) {
        for (int32_t f = first; f < hl::framesPresented(); ++f) {
            SCOPED_TRACE("frame " + std::to_string(f));
            EXPECT_EQ(picturesIn(f, "pause"), 1);
            EXPECT_EQ(picturesIn(f, "brick"), 0);
            EXPECT_EQ(picturesIn(f, "empty"), 0);
            EXPECT_EQ(barHeightIn(f), bar);
        }
    }

    static constexpr std::pair<int32_t, int32_t> Away{500, 900};  // over no piece
    std::shared_ptr<TBricks> piece;
};

struct Trigger {
    const char* name;
    std::function<void()> before;  // sets up the frame that starts the pause
    int32_t key = 0;
    bool gap = false;
};

struct End {
    const char* name;
    int32_t key = 0;        // a key pressed for one frame, or
    bool click = false;     // the left button pressed for one frame
    bool resumes = true;
};

TEST_F(PauseTest, EachTriggerHoldsTheClockCoversTheFieldAndEachEndActsAsItShould) {
    const Trigger triggers[] = {
        {"focus lost, minimised or hidden", [] { hl::input().focusLost = true; }},
        {"P", {}, plat::key::P},
        {"Pause", {}, plat::key::Pause},
        {"a 5 s frame gap", [] { hl::advanceClock(5000); }, 0, true},
    };
    const End ends[] = {
        {"click", 0, true},
        {"P", plat::key::P},
        {"Pause", plat::key::Pause},
        {"Enter", plat::key::Enter},
        {"Space", plat::key::Space},
        {"focus regained alone", 0, false, false},
    };
    for (const auto& trigger : triggers) {
        for (const auto& end : ends) {
            SCOPED_TRACE(std::string(trigger.name) + " ended by " + end.name);
            piece->PointList = listOf({{2, 5}, {3, 5}});
            Pause->end();
            frames(3, {Away});
            const float before = TimeLen;

            if (trigger.before) trigger.before();
            const int32_t first = trigger.key != 0 ? frameWithKey(trigger.key) : frame({Away});
            ASSERT_EQ(Pause->Activ, 1);
            const float held = TimeLen;
            if (trigger.gap) {
                EXPECT_EQ(held, before) << "the gap was counted";
            }
            const int32_t musicAt = hl::playbackPosition(MusicChannel);
            const size_t soundsBefore = hl::soundCalls().size();

            // Time passes; the player moves, turns with the wheel and types a
            // space over the piece; a stopped process jumps the clock.
            hl::advanceClock(7000);
            frame({pixel(2, 5)});
            frame({pixel(2, 5), {}, 1});
            frame({pixel(3, 5), {}, 0, {32}});
            hl::advanceClock(60000);
            frames(20, {Away});
            expectCovered(first, -928.0f * held);
            EXPECT_EQ(TimeLen, held);
            EXPECT_EQ(cellsOf(*piece->PointList), (Cells{{2, 5}, {3, 5}})) << "the puzzle changed";
            EXPECT_EQ(soundPlaysSince(soundsBefore), 0);
            EXPECT_TRUE(hl::playbackHeld(MusicChannel));
            EXPECT_EQ(hl::playbackPosition(MusicChannel), musicAt);

            const int32_t resumeAt = plat::clockMs();
            const int32_t last = end.click ? frame({Away, {1}}) : end.key ? frameWithKey(end.key) : frame({Away});
            if (!end.resumes) {
                EXPECT_EQ(Pause->Activ, 1);
                expectCovered(first, -928.0f * held);
                continue;
            }
            EXPECT_EQ(Pause->Activ, 0);
            EXPECT_EQ(TimeLen, held) << "the bar moved during the pause";
            EXPECT_EQ(picturesIn(last, "pause"), 0);
            EXPECT_EQ(picturesIn(last, "brick"), 4);
            EXPECT_FALSE(hl::playbackHeld(MusicChannel));
            EXPECT_EQ(hl::playbackPosition(MusicChannel), musicAt + plat::msBetween(resumeAt, plat::clockMs()));
            const int32_t counted = plat::msBetween(GuessTime, plat::clockMs());
            frame({Away});
            EXPECT_GT(TimeLen, held) << "the clock runs again";
            EXPECT_EQ(TimeLen, static_cast<float>(counted) / static_cast<float>(TotalLen));
        }
    }
}

TEST_F(PauseTest, TheKeyThatPausesOrAButtonHeldFromBeforeDoesNotResume) {
    // P held for many frames: one pause, not a pause and a resume.
    hl::input().keys.insert(plat::key::P);
    frames(10, {Away});
    hl::input().keys.clear();
    EXPECT_EQ(Pause->Activ, 1);
    frames(5, {Away});
    EXPECT_EQ(Pause->Activ, 1);
    // the button held down when the focus went is let go later: no click
    frameWithKey(plat::key::Enter);
    ASSERT_EQ(Pause->Activ, 0);
    frames(3, {Away, {1}});
    hl::input().focusLost = true;
    frames(10, {Away, {1}});
    frames(10, {Away});
    EXPECT_EQ(Pause->Activ, 1);
}

TEST_F(PauseTest, ADragUnderWayIsCalledOffAndTheWinCheckNeverRunsWhilePaused) {
    stopWhenWon = true;  // a win would throw out of the test
    // Picked up and carried onto the solved cells; the focus goes before the drop.
    const auto from = pixel(2, 5);
    const std::pair to{from.first + 8 * 48, from.second + 5 * 48};
    frame({from});
    frame({from, {1}});
    frame({to, {1}});
    ASSERT_EQ(piece->Activ_Sensor, 2);
    hl::input().focusLost = true;
    frame({to, {1}});
    frame({to});  // released while paused: without the pause this would win
    frames(5, {to});
    EXPECT_EQ(Won, 0);
    EXPECT_EQ(std::count(wonAtPresent.begin(), wonAtPresent.end(), 1), 0);
    EXPECT_EQ(plays("won"), 0);
    EXPECT_EQ(cellsOf(*piece->PointList), (Cells{{2, 5}, {3, 5}}));
    frameWithKey(plat::key::Enter, {to});
    frames(3, {to});
    EXPECT_EQ(Won, 0) << "the drop was called off, not kept for later";
    EXPECT_EQ(cellsOf(*piece->PointList), (Cells{{2, 5}, {3, 5}}));
    EXPECT_EQ(piece->Activ_Sensor, 0);
}

TEST_F(PauseTest, ASolutionRightAfterResumingCountsExactlyTheTimeItWouldHaveWithoutThePause) {
    // Played twice from the same start: straight through, and with a pause of
    // 60 frames (so the 16/17 ms steps come round again: the resume frame
    // stands on the step of the frame the pause began in) and a long stop in it
    // where the straight run has its frame 5.
    struct Run {
        int32_t countedMs;
        float timeLen;
    };
    const auto play = [&](bool pause) {
        // Both runs start on the same step of the 60-frame schedule.
        while (hl::framesPresented() % 60 != 0) plat::presentFrame();
        GuessTime = plat::clockMs();
        Pause = TPause::build();
        piece->PointList = listOf({{2, 5}, {3, 5}});
        piece->Activ_Sensor = 0;
        Won = 0;
        ToLate = 0;
        frames(5, {Away});
        if (pause) {
            frameWithKey(plat::key::P);
            frames(59, {Away});
            hl::advanceClock(123456);
            frameWithKey(plat::key::Enter);  // resumes; this frame plays
            EXPECT_EQ(Pause->Activ, 0);
        } else {
            frame({Away});
        }
        stopWhenWon = true;
        try {
            drag(2, 5, 8, 5);
        } catch (const StopAtPresent&) {
        }
        stopWhenWon = false;
        EXPECT_EQ(Won, 1);
        return Run{plat::msBetween(GuessTime, plat::clockMs()), TimeLen};
    };
    const Run straight = play(false);
    const Run paused = play(true);
    EXPECT_EQ(paused.countedMs, straight.countedMs);
    EXPECT_EQ(paused.timeLen, straight.timeLen);
    EXPECT_GT(straight.timeLen, 0.0f);
}

TEST_F(PauseTest, AFocusLostBeforeThePuzzleStartedAndTheTimeBeforeItAreNotItsConcern) {
    hl::input().focusLost = true;  // on the title screen
    hl::advanceClock(20000);
    GuessTime = plat::clockMs();  // the player starts the puzzle
    frames(5, {Away});
    EXPECT_EQ(Pause->Activ, 0);
    EXPECT_EQ(picturesIn(hl::framesPresented() - 1, "brick"), 4);
}

TEST_F(PauseTest, TheShortcutsWorkWhilePausedAndThePauseGoesOn) {
    const plat::KeyPress m{plat::key::M}, s{plat::key::S}, f1{plat::key::F1}, ctrlQ{plat::key::Q, false, false, true};
    hl::setEnvironment("TMPDIR", home.string());
    const int32_t first = frameWithKey(plat::key::P);
    ASSERT_EQ(Pause->Activ, 1);
    const float held = TimeLen;

    frameWithPress(m);
    EXPECT_EQ(MusicOn, 0);
    frameWithPress(m);
    EXPECT_EQ(MusicOn, 1);
    EXPECT_TRUE(hl::playbackHeld(MusicChannel)) << "music switched on waits for the pause to end";
    frameWithPress(s);
    EXPECT_EQ(SoundOn, 0);
    frameWithPress(f1);
    EXPECT_EQ(hl::documentsOpened().size(), 1u);
    hl::answerYesNo({false});
    frameWithPress(ctrlQ);
    frameWithPress(ctrlQ);  // asked again: "No" left it paused, not deaf
    EXPECT_EQ(hl::questionsAsked().size(), 2u);

    hl::advanceClock(3000);
    frames(3, {Away});
    EXPECT_EQ(Pause->Activ, 1);
    expectCovered(first, -928.0f * held);
    frameWithKey(plat::key::P);
    EXPECT_EQ(Pause->Activ, 0);
    EXPECT_FALSE(hl::playbackHeld(MusicChannel));
}

TEST_F(PauseTest, ABoxAskedForInPlayOpensOverTheCoveredFieldAndThePuzzleStaysPaused) {
    struct Case {
        const char* name;
        plat::KeyPress press;
        std::function<size_t()> boxes;
    };
    const Case cases[] = {
        {"the quit question", {plat::key::Q, false, false, true}, [] { return hl::questionsAsked().size(); }},
        {"help without a browser", {plat::key::F1}, [] { return hl::noticesShown().size(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        hl::setEnvironment("TMPDIR", home.string());
        hl::openDocumentsAs(plat::OpenResult::NoOpener);
        frames(3, {Away});
        ASSERT_EQ(Pause->Activ, 0);
        const float before = TimeLen;
        frameWithPress(c.press);
        EXPECT_EQ(c.boxes(), 1u);
        const int32_t cover = hl::framesPresented() - 1;  // the box came after it
        EXPECT_EQ(Pause->Activ, 1);
        hl::advanceClock(5000);
        frames(3, {Away});
        expectCovered(cover, -928.0f * TimeLen);
        EXPECT_LE(TimeLen - before, 0.001f) << "the clock ran while the box was open";
        EXPECT_TRUE(hl::playbackHeld(MusicChannel));
    }
}

}  // namespace
