#include "app/PlayLoop.h"

#include "app/Globals.h"
#include "app/Menu.h"
#include "app/PiecesOnField.h"
#include "app/ScreenFrame.h"
#include "app/ShowSolution.h"
#include "effects/TBfly.h"
#include "input/TAction.h"

namespace {

// The clock moves the bar until the limit; from then on it stays full and red.
void drawTimeBar() {
    if (ToLate == 0) {
        TimeLen = 1.0f * static_cast<float>(plat::clockMs() - GuessTime) / static_cast<float>(TotalLen);
        if (TimeLen >= 1.0f) {
            TimeLen = 1.0f;
            ToLate = 1;
        }
    }
    DrawTimeBar(PlayRampColour(TimeLen));
}

}  // namespace

void PlayLoopFrame() {
    // 1.
    Action->update();
    // 2.
    DrawBackground();
    // 3.–5.
    drawTimeBar();
    // 6.
    DrawTargetShape();
    // 7., 8.
    DrawPiecesAndDragPreview();
    // 9.
    plat::useColour(255, 255, 255);
    // 10. A butterfly may empty its own slot; it finds the slot by Bflyidx.
    for (Bflyidx = 0; Bflyidx < CntAllBfly && Bflyidx < static_cast<int32_t>(Bfly.size()); ++Bflyidx)
        if (const auto butterfly = Bfly[static_cast<size_t>(Bflyidx)]) butterfly->show();
    // 11.
    plat::useTurn(0.0f);
    plat::presentFrame();
    // 12.
    plat::useColour(255, 255, 255);
    // 13.
    if (Won != 0) Menu();
    // 14. The menu's own snapshots decide, if it ran.
    if (Action->Escape == 1) {
        WaitUntilReleased({plat::key::Escape});
        Show_Solution();
    }
    // 15.
    KeepMusicPlaying();
    // 16.
    if (Action->Close == 1) plat::endProgram();
}

void PlayLoop() {
    for (;;) PlayLoopFrame();
}
