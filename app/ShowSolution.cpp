/*
 * Shows the solved puzzle until the player goes back to the menu. The pieces' own cell lists are
 * overwritten with the solved ones first, then one lambda draws each frame and answers the button,
 * the keys and the icon shortcuts. Every way out calls Menu before leaving the loop, so the caller
 * resumes with the menu already done.
 */
#include "app/ShowSolution.h"

#include "app/Edition.h"
#include "app/FrameStep.h"
#include "app/Globals.h"
#include "app/Loudness.h"
#include "app/Menu.h"
#include "app/PiecesOnField.h"
#include "app/PuzzleInPlay.h"
#include "app/CodeKeys.h"
#include "app/ScreenFrame.h"
#include "app/Shortcuts.h"
#include "input/TAction.h"
#include "input/TRectMouseInteraction.h"
#include "puzzle/TBricks.h"
#include "puzzle/TPointList.h"

namespace {

// Needs a piece in each of the first BrickTotalCount places of Bricks, and a solved list at least
// as long as the current one, whose Count drives the copy.
void putPiecesInTheirSolvedCells() {
    for (int32_t i = 0; i < BrickTotalCount; ++i) {
        const auto& piece = Bricks[static_cast<size_t>(i)];
        // The lists stay the same objects: only their cells change.
        auto& now = *piece->PointList;
        const auto& solved = *piece->MemoPointList;
        for (int32_t j = 0; j < now.Count; ++j) {
            now.Array_x[static_cast<size_t>(j)] = solved.Array_x[static_cast<size_t>(j)];
            now.Array_y[static_cast<size_t>(j)] = solved.Array_y[static_cast<size_t>(j)];
        }
    }
}

}  // namespace

void Show_Solution() {
    PlayEffect(ShowSolutionSound);
    Won = 2;
    Bfly.assign(static_cast<size_t>(CntAllBfly), nullptr);
    plat::useColour(255, 255, 255);
    putPiecesInTheirSolvedCells();

    // Zero differs from any real scale, so the first frame loads the pictures and builds the
    // button area, which the code below uses without a null check.
    float s = 0.0f;
    plat::PictureRef caption, button;
    std::shared_ptr<TRectMouseInteraction> area;
    const auto frame = [&]() -> FrameEnd {
        // Full screen and the size key may change the scale on this screen.
        if (s != GlobalScale) {
            s = GlobalScale;
            caption = plat::loadPicture(CurrentEdition().solutionCaption);
            button = plat::loadPicture(CurrentEdition().backToMenu, 512, 84, 2);
            // The area is in scaled whole pixels: at s = 0.75 its left edge is 162.75, cut to 162.
            // It has to be rebuilt with the scale to stay under the drawn button.
            area = TRectMouseInteraction::build(static_cast<int32_t>(217.0f * s), static_cast<int32_t>(764.0f * s),
                                                static_cast<int32_t>(512.0f * s), static_cast<int32_t>(84.0f * s));
        }
        DrawBackground();
        if (caption) plat::drawPicture(*caption, 348.0f * s, 50.0f * s);
        // Clamps the shared TimeLen itself, so the bar does not outgrow its full length once the
        // time has run out.
        if (TimeLen >= 1.0f) TimeLen = 1.0f;
        DrawTimeBar(SolutionRampColour(TimeLen));
        area->update();
        plat::useColour(255, 255, 255);
        const bool glowing = area->activ != 0 || Action->Escape == 1 || Action->Enter == 1;
        if (button) plat::drawPicture(*button, 217.0f * s, 764.0f * s, glowing ? 1 : 0);
        plat::useColour(255, 255, 255);
        DrawTargetShape();
        DrawPiecesAndDragPreview();
        plat::presentFrame();
        if (area->activ == 4) {
            Menu();
            return {.leave = true};
        }
        if (Action->Escape == 1 || Action->Enter == 1) {
            // Waits for the keys to come up first, so the press that leaves this screen is not
            // still held when the menu starts.
            WaitUntilReleased({plat::key::Escape, plat::key::Enter});
            Menu();
            return {.leave = true};
        }
        CopyCodeKey(CurrentPuzzle.id);
        // Restart is handled here because it must also end this loop; any other icon is performed
        // and the solution stays up.
        if (const int32_t asked = ShortcutIcon(ShortcutScreen::Solution); asked == RestartIcon) {
            // The title then shows the first level: its level rules lower none below it.
            RestartAtFirstLevel();
            Menu();
            return {.leave = true};
        } else if (asked >= 0) {
            PerformIcon(asked);
        }
        return {};
    };
    while (FrameStep(frame)) {
    }
}
