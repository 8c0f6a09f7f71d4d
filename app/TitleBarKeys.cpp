/*
 * Lets the keyboard drive the title's icon bar by moving the game's pointer. update walks the
 * frame's presses in order, moves Focus, and writes the new position both into Action and to the
 * real pointer, so code reading Action later in the frame already sees it. Focus, the placed
 * position and Swallow carry over between frames.
 */
#include "app/TitleBarKeys.h"

#include "app/Globals.h"
#include "app/IconBar.h"
#include "effects/THiddenMacDock.h"
#include "effects/TMacDockImitat_Horizontal.h"
#include "input/TAction.h"

#include <tuple>
#include <utility>

namespace {

// Over icon k's slot of the bar at rest, in the band that keeps the bar up.
std::pair<int32_t, int32_t> iconSpot(int32_t k) {
    // The middle of slot k: with the bar's left edge at 300 and an Interval of 60, icon 2 lies at
    // 300 + 2.5 * 60 = 450.
    const auto& bar = *HiddenMacDock->Imitat;
    const int32_t left = static_cast<int32_t>(static_cast<float>(HiddenMacDock->X) * GlobalScale) - bar.HalfWidth;
    return {left + static_cast<int32_t>((static_cast<float>(k) + 0.5f) * bar.Interval), screen_size - cell_size / 2};
}

bool barInView() { return HiddenMacDock->Activ == 1 || HiddenMacDock->Value > 0.0f; }

}  // namespace

std::shared_ptr<TTitleBarKeys> TTitleBarKeys::build() { return std::make_shared<TTitleBarKeys>(); }

int32_t TTitleBarKeys::update() {
    if (!HiddenMacDock || !HiddenMacDock->Imitat) return -1;
    // Swallow is cleared only once Enter is up; until then Enter is hidden from the title, or
    // holding it after choosing an icon would count there as well.
    if (Action->Enter == 0) Swallow = 0;
    if (Swallow == 1) Action->Enter = 0;
    // A pointer that is no longer where the keys put it, or a pressed button, means the mouse has
    // taken over.
    if (Focus >= 0 && (Action->X != PlacedX || Action->Y != PlacedY || Action->MouseKey != 0)) Focus = -1;
    int32_t chosen = -1;
    for (const auto& press : Action->Presses) {
        int32_t step = 0;
        switch (press.key) {
            case plat::key::Tab: step = press.shift ? -1 : 1; break;
            // With no focus and the bar out of view, the arrows do nothing here; Tab works
            // regardless.
            case plat::key::Right: step = Focus >= 0 || barInView() ? 1 : 0; break;
            case plat::key::Left: step = Focus >= 0 || barInView() ? -1 : 0; break;
            case plat::key::Up:
                if (Focus >= 0) {
                    Focus = -1;
                    const auto [x, y] = std::pair{static_cast<int32_t>(500.0f * GlobalScale),
                                                  static_cast<int32_t>(616.0f * GlobalScale)};
                    Action->X = x;
                    Action->Y = y;
                    plat::placePointer(x, y);  // onto the level name
                }
                break;
            case plat::key::Enter:
                if (Focus >= 0 && !press.repeat && !press.alt) {
                    chosen = Focus;
                    Swallow = 1;
                    Action->Enter = 0;
                }
                break;
            default: break;
        }
        // Control or Alt with a step key moves nothing. Adding IconCount below keeps the remainder
        // from going negative, so a step back from icon 0 lands on the last.
        if (step == 0 || press.control || press.alt) continue;
        // From none, forward starts at the first icon and backward at the last.
        Focus = Focus < 0 ? (step > 0 ? 0 : IconCount - 1) : (Focus + step + IconCount) % IconCount;
        // Remembered for the next frame's comparison, which would otherwise take this move for the
        // mouse and drop the focus.
        std::tie(PlacedX, PlacedY) = iconSpot(Focus);
        Action->X = PlacedX;
        Action->Y = PlacedY;
        plat::placePointer(PlacedX, PlacedY);
    }
    return chosen;
}
