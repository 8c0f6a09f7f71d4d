/*
 * Draws the target shape and the pieces, and works out where a dragged piece would land. The
 * preview and LandingCells both place cells through copyPixel, so the landing cells match the copy
 * on screen. TestPointList is renewed only while a piece is dragged and otherwise keeps its last
 * cells.
 */
#include "app/PiecesOnField.h"

#include "app/Globals.h"
#include "input/TAction.h"
#include "puzzle/TBricks.h"
#include "puzzle/TPointList.h"

#include <utility>

namespace {

// The nearest field cell, with a bias of one pixel; "less 1 below 0" keeps
// the cells left of or above the field apart from column and row 0.
int32_t nearestCell(int32_t pixel) {
    // With a cell_size of 48, pixel 22 gives 47/48 and so cell 0, while pixel 23 gives 48/48 and
    // so cell 1.
    const float f = (static_cast<float>(pixel) + 1.0f + 0.5f * static_cast<float>(cell_size)) /
                    static_cast<float>(cell_size);
    const auto i = static_cast<int32_t>(f);
    // The cast cuts towards zero, so pixel -49 with its -0.5 would land in cell 0; less 1 makes it
    // -1.
    return f < 0.0f ? i - 1 : i;
}

// The pixel of the dragged copy's cell k.
std::pair<int32_t, int32_t> copyPixel(const TBricks& piece, int32_t k) {
    // Cell 0 is the anchor, at the mouse less the piece's Dis_to_0 values; the others keep their
    // distance from it in whole cells.
    const TPointList& cells = *piece.PointList;
    const auto j = static_cast<size_t>(k);
    const int32_t cs = cell_size;
    return {(cells.Array_x[j] - cells.Array_x[0]) * cs + Action->X - piece.Dis_to_0_x,
            (cells.Array_y[j] - cells.Array_y[0]) * cs + Action->Y - piece.Dis_to_0_y};
}

void drawDragPreview(const TBricks& piece) {
    const auto colour = piece.shownColour();
    plat::useColour(static_cast<uint8_t>(colour[0]), static_cast<uint8_t>(colour[1]), static_cast<uint8_t>(colour[2]));
    TestPointList = LandingCells(piece);
    for (int32_t k = 0; k < piece.PointList->Count; ++k) {
        const auto [px, py] = copyPixel(piece, k);
        piece.drawTile(static_cast<float>(px), static_cast<float>(py));
    }
}

}  // namespace

void DrawTargetShape() {
    const auto& shape = TBricks::AllPointList;
    if (!shape || !EmptyBrickImage) return;
    for (int32_t k = 0; k < shape->Count; ++k) {
        const auto j = static_cast<size_t>(k);
        plat::drawPicture(*EmptyBrickImage, static_cast<float>(shape->Array_x[j] * cell_size),
                          static_cast<float>(shape->Array_y[j] * cell_size));
    }
}

std::shared_ptr<TPointList> LandingCells(const TBricks& piece) {
    auto cells = std::make_shared<TPointList>();
    for (int32_t k = 0; k < piece.PointList->Count; ++k) {
        const auto [px, py] = copyPixel(piece, k);
        cells->add(nearestCell(px), nearestCell(py), -1);
    }
    return cells;
}

int32_t DrawPiecesAndDragPreview() {
    int32_t dragged = -1;
    // The index is only noted here, because pieces drawn later would cover the copy. Bricks must
    // hold a piece at each index below BrickTotalCount.
    for (int32_t i = 0; i < BrickTotalCount; ++i)
        if (Bricks[static_cast<size_t>(i)]->draw() == 2) dragged = i;
    if (dragged >= 0) drawDragPreview(*Bricks[static_cast<size_t>(dragged)]);
    return dragged;
}
