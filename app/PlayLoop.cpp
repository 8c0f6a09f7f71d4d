#include "app/PlayLoop.h"

#include "app/Globals.h"
#include "app/Menu.h"
#include "app/ShowSolution.h"
#include "effects/TBfly.h"
#include "input/TAction.h"
#include "puzzle/TBricks.h"

#include <cmath>

namespace {

void drawTimeBar(float s) {
    if (ToLate == 0) {
        TimeLen = 1.0f * static_cast<float>(plat::clockMs() - GuessTime) / static_cast<float>(TotalLen);
        const float t = TimeLen;
        if (t <= 0.5f) {
            plat::setColour(0, 255, 0);
        } else if (t <= 0.75f) {
            plat::setColour(static_cast<uint8_t>(static_cast<int32_t>((t - 0.5f) * 1020.0f)), 255, 0);
        } else if (t < 1.0f) {
            plat::setColour(255, static_cast<uint8_t>(static_cast<int32_t>((1.0f - t) * 1020.0f)), 0);
        } else {
            plat::setColour(255, 0, 0);
            TimeLen = 1.0f;
            ToLate = 1;
        }
    } else {
        plat::setColour(255, 0, 0);
    }
    // A negative height grows the bar upward from its foot.
    plat::fillRect(972.0f * s, 942.0f * s, static_cast<float>(cell_size), -928.0f * TimeLen);
    plat::setColour(255, 255, 255);
    if (TimeTrack) plat::drawPicture(*TimeTrack, static_cast<float>(screen_size), 0.0f);
}

// The nearest field cell to a preview cell at pixel p, biased by one pixel.
int32_t nearestCell(int32_t p) {
    const float f = (static_cast<float>(p) + 1.0f + 0.5f * static_cast<float>(cell_size)) /
                    static_cast<float>(cell_size);
    return static_cast<int32_t>(std::floor(f));
}

// Draws the dragged piece at the mouse and records where it would land.
void drawDragPreview(const TBricks& piece) {
    plat::setColour(static_cast<uint8_t>(piece.RGB[0]), static_cast<uint8_t>(piece.RGB[1]),
                    static_cast<uint8_t>(piece.RGB[2]));
    TestPointList = TPointList::build();
    const auto& cells = *piece.PointList;
    const int32_t cs = cell_size;
    const int32_t x0 = cells.Array_x[0];
    const int32_t y0 = cells.Array_y[0];
    for (size_t i = 0; i < static_cast<size_t>(cells.Count); ++i) {
        const int32_t px = cells.Array_x[i] * cs + Action->X - piece.Dis_to_0_x - x0 * cs;
        const int32_t py = cells.Array_y[i] * cs + Action->Y - piece.Dis_to_0_y - y0 * cs;
        TestPointList->add(nearestCell(px), nearestCell(py), -1);
        if (BrickImage) plat::drawPicture(*BrickImage, static_cast<float>(px), static_cast<float>(py), 0);
    }
}

}  // namespace

void PlayLoopFrame() {
    const float s = GlobalScale;
    const int32_t cs = cell_size;
    // 1.
    Action->update();
    // 2.
    plat::setScale(2.0f * s, 2.0f * s);
    if (Background) plat::drawPicture(*Background, 0.0f, 0.0f);
    plat::setScale(s, s);
    // 3.–5.
    drawTimeBar(s);
    // 6.
    if (TBricks::AllPointList && EmptyBrickImage) {
        const auto& target = *TBricks::AllPointList;
        for (size_t i = 0; i < static_cast<size_t>(target.Count); ++i)
            plat::drawPicture(*EmptyBrickImage, static_cast<float>(target.Array_x[i] * cs),
                              static_cast<float>(target.Array_y[i] * cs), 0);
    }
    // 7.
    int32_t dragged = -1;
    for (int32_t i = 0; i < BrickTotalCount && i < static_cast<int32_t>(Bricks.size()); ++i) {
        const auto& piece = Bricks[static_cast<size_t>(i)];
        if (piece && piece->draw() == 2) dragged = i;
    }
    // 8.
    if (dragged >= 0) drawDragPreview(*Bricks[static_cast<size_t>(dragged)]);
    // 9.
    plat::setColour(255, 255, 255);
    // 10. A butterfly may empty its own slot; it finds the slot by Bflyidx.
    for (Bflyidx = 0; Bflyidx < CntAllBfly && Bflyidx < static_cast<int32_t>(Bfly.size()); ++Bflyidx)
        if (const auto butterfly = Bfly[static_cast<size_t>(Bflyidx)]) butterfly->show();
    // 11.
    plat::setRotation(0.0f);
    plat::presentFrame();
    // 12.
    plat::setColour(255, 255, 255);
    // 13.
    if (Won != 0) Menu();
    // 14. The menu's own snapshots decide, if it ran.
    if (Action->Escape == 1) {
        while (plat::keyHeld(plat::key::Escape)) {
        }
        Show_Solution();
    }
    // 15.
    if (MusicOn == 1 && !plat::isPlaying(MusicChannel)) MusicChannel = plat::playSound(MusicSound);
    // 16.
    if (Action->Close == 1) plat::endProgram();
}

void PlayLoop() {
    for (;;) PlayLoopFrame();
}
