#include "app/Menu.h"

#include "app/FrameStep.h"
#include "app/Globals.h"
#include "app/CodeKeys.h"
#include "app/Loudness.h"
#include "app/IconBar.h"
#include "app/PuzzleInPlay.h"
#include "app/RecordsDrawing.h"
#include "app/ScreenFrame.h"
#include "app/Shortcuts.h"
#include "app/TitleBarKeys.h"
#include "effects/TBfly.h"
#include "effects/THiddenMacDock.h"
#include "effects/TMacDockImitat_Horizontal.h"
#include "effects/TStarShower.h"
#include "effects/TStillCelebration.h"
#include "input/TAction.h"
#include "input/TRectMouseInteraction.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t TopLevel = 10;

int32_t scaled(float v) { return static_cast<int32_t>(v * GlobalScale); }

struct Celebration {
    std::shared_ptr<TStarShower> shower;
    std::shared_ptr<TStillCelebration> still;
};

// The level rules for the puzzle just finished; returns this visit's
// celebration, none unless it was solved in time.
Celebration applyLevelRules() {
    plat::useColour(255, 255, 255);
    Celebration celebration;
    if (The_very_beginning == 0) RecordFinishedPuzzle();
    if (The_very_beginning == 0 && CurrentPuzzle.origin != PuzzleOrigin::Fresh) {
        LeaveReplayedLevel();  // a puzzle of another's level moves the player's own neither way
    } else if (Won == 2) {
        BrickTotalCount = std::max(FirstLevel, BrickTotalCount - 1);
    } else if (TimeLen >= 1.0f) {
        // Solved late: the level stays.
    } else if (The_very_beginning == 0) {
        BrickTotalCount = std::min(TopLevel, BrickTotalCount + 1);
        const int32_t n = BrickTotalCount;
        const int32_t period = (n - 3) * 286 + 2000;
        if (BrickTotalCount == TopLevel) {
            PlayEffect(ApplausSound);
            BflyNr = static_cast<uint8_t>((BflyNr + 1) % 13);
            TBfly::cfg(120, 140);
            if (Bfly.size() < static_cast<size_t>(CntAllBfly)) Bfly.resize(static_cast<size_t>(CntAllBfly));
            if (ReducedMotion == 0)
                for (Bflyidx = 0; Bflyidx < CntAllBfly; ++Bflyidx) Bfly[static_cast<size_t>(Bflyidx)] = TBfly::build();
        }
        // Its stars start over one period and each flies one more.
        if (ReducedMotion == 1) celebration.still = TStillCelebration::build(n, 2 * period);
        else celebration.shower = TStarShower::build(static_cast<int32_t>(std::pow(1.75, n + 1)), period, scaled(300.0f));
    }
    BuildNextPuzzle();
    The_very_beginning = 0;
    return celebration;
}

void startPuzzle() {
    plat::presentFrame();  // shows the glowing level title
    // Enter also picks up pieces during play, so the press that starts the puzzle has to end
    // first. The clock is read after the wait, so holding the key costs no time.
    WaitUntilReleased({plat::key::Enter});
    plat::useColour(255, 255, 255);
    GuessTime = plat::clockMs();
    // Hidden at once on the next visit unless the mouse is at the bottom.
    HiddenMacDock->Imitat->StopAnimation();
    HiddenMacDock->Activ = 0;
    HiddenMacDock->MemoTime = 0;
    for (const auto& butterfly : Bfly)
        if (butterfly) butterfly->act = 6;
}

}  // namespace

void DrawTitleBackdrop() {
    const float s = GlobalScale;
    DrawBackground();
    if (TimeLen >= 1.0f) TimeLen = 1.0f;
    DrawTimeBar(PlayRampColour(TimeLen));
    plat::useColour(255, 255, 255);
    if (QuiltoTitle) plat::drawPicture(*QuiltoTitle, 143.0f * s, 280.0f * s);
}

void DrawLevelTitle(bool glowing) {
    const float s = GlobalScale;
    const auto& titles = glowing ? LevelTitlesGlow : LevelTitles;
    // The strips hold nine pictures for levels 2 to 10, so level 2 shows picture 0 and level 10
    // picture 8.
    if (titles) plat::drawPicture(*titles, 239.0f * s, 564.0f * s, BrickTotalCount - 2);
}

int32_t DrawTitleEffects(const std::shared_ptr<TStarShower>& shower,
                         const std::shared_ptr<TStillCelebration>& still) {
    const int32_t chosen = HiddenMacDock->show(IconSlideTime(), IconHoldMs);
    if (shower) shower->draw();
    if (still) still->draw();
    const float s = GlobalScale;
    plat::useZoom(s, s);
    plat::useOpacity(1.0f);
    for (Bflyidx = 0; Bflyidx < CntAllBfly && Bflyidx < static_cast<int32_t>(Bfly.size()); ++Bflyidx) {
        if (const auto butterfly = Bfly[static_cast<size_t>(Bflyidx)]) butterfly->show();
    }
    plat::useTurn(0.0f);
    return chosen;
}

namespace {

// The time of the puzzle just solved in time under the level's title, and
// "new best" when it was one.
void drawLastSolve() {
    if (!LastSolve) return;
    const std::string time = TimeText(LastSolve->ms);
    plat::useColour(255, 255, 255);
    DrawGlyphs(time, 500.0f - GlyphsWidth(time) / 2.0f, 676.0f);
    if (LastSolve->newBest) DrawWord(RecordsWord::NewBest, 500.0f - WordWidth / 2.0f, 726.0f);
}

TTitleBarKeys& barKeys() {
    static const auto keys = TTitleBarKeys::build();
    return *keys;
}

FrameEnd titleFrame(const Celebration& celebration) {
    const int32_t keyed = barKeys().update();
    DrawTitleBackdrop();
    StartButton->update();
    if (StartButton->activ != 0 || Action->Enter == 1) {
        DrawLevelTitle(true);
        if (StartButton->activ == 4 || Action->Enter == 1) {
            startPuzzle();
            return {.leave = true};
        }
    } else {
        DrawLevelTitle(false);
        if (Action->Escape == 1) {
            WaitUntilReleased({plat::key::Escape});
            AskToQuit();
        }
    }
    drawLastSolve();
    const int32_t clicked = DrawTitleEffects(celebration.shower, celebration.still);
    const int32_t chosen = keyed >= 0 ? keyed : clicked;
    plat::presentFrame();
    PasteCodeKey();
    const int32_t asked = chosen >= 0 ? chosen : ShortcutIcon(ShortcutScreen::Title);
    if (asked < 0) return {};
    PerformIcon(asked);
    // A key that flips an icon's picture shows the bar a while, so the new state is seen.
    if (chosen < 0 && IconBar()[static_cast<size_t>(asked)].showsOther != nullptr && HiddenMacDock)
        HiddenMacDock->reveal();
    return {};
}

}  // namespace

void Menu() {
    const Celebration celebration = applyLevelRules();
    while (FrameStep([&] { return titleFrame(celebration); })) {
    }
}
