#include "app/PlayLoop.h"

#include "app/FrameStep.h"
#include "app/Globals.h"
#include "app/KeyboardPlay.h"
#include "app/Menu.h"
#include "app/PiecesOnField.h"
#include "app/ScreenFrame.h"
#include "app/Shortcuts.h"
#include "app/ShowSolution.h"
#include "app/TPause.h"
#include "effects/TBfly.h"
#include "input/TAction.h"

namespace {

TKeyboardPlay& keyboard() {
    static const auto play = TKeyboardPlay::build();
    return *play;
}

// The clock moves the bar until the limit; from then on it stays full and red.
// Calm play has no limit: the track stays empty and no solve comes late.
void drawTimeBar() {
    if (CalmPlay == 1) {
        TimeLen = 0.0f;
        DrawTimeTrack();
        return;
    }
    if (ToLate == 0) {
        TimeLen = 1.0f * static_cast<float>(plat::msBetween(GuessTime, plat::clockMs())) / static_cast<float>(TotalLen);
        if (TimeLen >= 1.0f) {
            TimeLen = 1.0f;
            ToLate = 1;
        }
    }
    DrawTimeBar(PlayRampColour(TimeLen));
}

// Whether this frame's presses ask for a shortcut that may open a box over
// the field: the quit question, or help (a box says where the manual is when
// no browser opens it; a browser takes the focus away anyway).
bool asksForABox() {
    const auto& icons = IconBar();
    for (const auto& press : Action->Presses) {
        if (press.repeat) continue;
        for (const int32_t i : {static_cast<int32_t>(HelpIcon), static_cast<int32_t>(QuitIcon)})
            if (icons[static_cast<size_t>(i)].isKey(press)) return true;
    }
    return false;
}

// The field as the pause covers it, drawn and shown before a box opens, so
// that the box never stands over the pieces.
void showCover() {
    DrawBackground();
    drawTimeBar();
    Pause->draw();
    plat::useTurn(0.0f);
    plat::presentFrame();
}

FrameEnd playFrame() {
    // The frame that ends a pause belongs to it: its Enter or Space resumes and
    // must not also pick up or turn a piece.
    const bool wasPaused = Pause->Activ == 1;
    const bool paused = Pause->update() == 1;
    if (!paused && !wasPaused) keyboard().update();
    DrawBackground();
    drawTimeBar();
    if (paused) {
        Pause->draw();
    } else {
        DrawTargetShape();
        DrawPiecesAndDragPreview();
        keyboard().draw();
        plat::useColour(255, 255, 255);
        // A butterfly may empty its own slot; it finds the slot by Bflyidx.
        for (Bflyidx = 0; Bflyidx < CntAllBfly && Bflyidx < static_cast<int32_t>(Bfly.size()); ++Bflyidx)
            if (const auto butterfly = Bfly[static_cast<size_t>(Bflyidx)]) butterfly->show();
    }
    plat::useTurn(0.0f);
    plat::presentFrame();
    // The shortcuts work while paused too, and the pause goes on.
    if (asksForABox() && Pause->Activ == 0) {
        Pause->hold();
        showCover();
    }
    if (const int32_t asked = ShortcutIcon(ShortcutScreen::Puzzle); asked >= 0) {
        PerformIcon(asked);
        // Music switched on in a pause waits for it to end, as the music does.
        if (Pause->Activ == 1 && MusicOn == 1) plat::holdPlayback(MusicChannel);
    }
    if (Won != 0) {
        keyboard().forget();
        Menu();  // returns once the next puzzle has started
    }
    // The menu's own snapshots decide, if it ran.
    if (Action->Escape == 1) {
        Pause->end();  // the solution has its music
        keyboard().forget();
        WaitUntilReleased({plat::key::Escape});
        Show_Solution();
    }
    return {.music = Pause->Activ == 0};
}

}  // namespace

void PlayLoopFrame() { FrameStep(playFrame); }

void PlayLoop() {
    for (;;) PlayLoopFrame();
}
