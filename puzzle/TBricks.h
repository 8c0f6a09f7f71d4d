// One piece of the puzzle: its cells where it lies now, its cells in the
// solution and its colour, and its state while the player handles it.
// The type-level lists hold the shape grown so far: its cells and its
// frontier, the free cells along its sides.
#pragma once

#include "app/TObject.h"
#include "puzzle/TPointList.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

class TBricks : public TObject {
public:
    std::shared_ptr<TPointList> PointList;      // where it lies now, in growth order
    std::shared_ptr<TPointList> MemoPointList;  // where it lies in the solution
    std::shared_ptr<TPointList> Candidats;      // own growth frontier, used only by build
    int32_t Count = 0;
    std::array<int32_t, 3> RGB{};
    int32_t ColourRow = -1;  // its row of the colour tables; -1: RGB of its own, no mark
    uint8_t Activ_Sensor = 0;  // 0 idle, 1 under the mouse, 2 dragged, 3 released
    int32_t Dis_to_0_x = 0;    // mouse minus pixel of cell 0 at pick-up
    int32_t Dis_to_0_y = 0;
    uint8_t rotating = 0;  // frames until the wheel may turn the piece again

    // Every cell taken so far in this generation, each once, in order taken.
    static std::shared_ptr<TPointList> AllPointList;
    // Free cells touching the shape on a side, once per taken side neighbour.
    static std::shared_ptr<TPointList> AllPointCandidats;

    // Grows a piece of `count` cells from (x, y), extending the shared lists.
    // Raises Bloody_whole when the shape now encloses a one-cell hole, and
    // also when the piece is walled in before it has its cells (it then stops
    // short, and the generator throws the attempt away).
    static std::shared_ptr<TBricks> build(int32_t x, int32_t y, int32_t count, std::span<const int32_t> rgb);

    // Draws the piece and handles picking up, turning and dropping for this
    // frame; returns Activ_Sensor. Leaves the drawing colour at shownColour().
    uint8_t draw();

    // Its row's colour in the set in force (RGB without a row).
    std::array<int32_t, 3> shownColour() const;
    // One of its cells at pixel (x, y) in the colour in force: the plain
    // tile, or with marks on the tile carrying its row's mark.
    void drawTile(float x, float y) const;
    // Turns the piece under the pointer, which must be pointed at (state 1),
    // about the cell under the pointer: as the space bar does, either way.
    void turnPointed(int32_t direction);
    // Turns the dragged piece, whose copy would land on `landing` now (in
    // its own cell order), about the cell the pointer holds it by. Tried as
    // a drop there: refused with the sound where it does not fit; where it
    // fits, the piece lies there turned, still held, the pointer on the same
    // spot of the same cell.
    void turnHeld(int32_t direction, const std::shared_ptr<TPointList>& landing);

    // Moves the piece to a random free place and orientation off the shape
    // and its frontier and off pieces 0..last. Returns 0 when placed, 1 when
    // RandomMoveTries draws found no place (the piece is left unmoved).
    int32_t RandomMove(int32_t last);
    // Over 10 000 pieces at the top level the worst free-place rate seen was
    // 7 %, so 10 000 draws fail by chance with odds below 1e-300: giving up
    // means there is no place.
    static constexpr int32_t RandomMoveTries = 10000;

private:
    void tryTurn(int32_t direction, int32_t pivot);
    int32_t cellUnderMouse() const;
    void drawCells(float alphaPerCell) const;
};
