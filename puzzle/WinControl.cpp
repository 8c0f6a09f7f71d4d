#include "puzzle/WinControl.h"

#include "app/Globals.h"
#include "app/Loudness.h"
#include "puzzle/TBricks.h"

uint8_t Win_Control() {
    const auto& target = TBricks::AllPointList;
    if (!target) return 0;
    // Pieces never overlap and have as many cells as the shape, so a full
    // count means every target cell is covered.
    int32_t covered = 0;
    for (const auto& piece : Bricks) {
        if (!piece || !piece->PointList) continue;
        const auto& cells = *piece->PointList;
        for (int32_t i = 0; i < cells.Count; ++i)
            if (target->find(cells.Array_x[static_cast<size_t>(i)], cells.Array_y[static_cast<size_t>(i)]) >= 0)
                ++covered;
    }
    if (covered == target->Count && Won == 0) {
        Won = 1;
        if (WonSound) PlayEffect(WonSound);
    }
    return 0;
}
