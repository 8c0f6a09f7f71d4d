// Per-frame handling of a piece: picking up, turning, dropping.
#include "app/Globals.h"
#include "app/Loudness.h"
#include "input/TAction.h"
#include "puzzle/ColourSets.h"
#include "puzzle/TBricks.h"
#include "puzzle/WinControl.h"

namespace {

void playEffect(const plat::SoundRef& sound) {
    if (sound) PlayEffect(sound);
}

// A missing or empty list counts as outside, so callers may pass a TestPointList that was never
// filled. The box is inclusive, hence the strict comparison with cell_count on the right and at
// the bottom.
bool insideField(const std::shared_ptr<TPointList>& cells) {
    if (!cells) return false;
    const auto box = cells->getBorderPoints();
    return !box.empty() && box[0] >= 0 && box[1] >= 0 && box[2] < cell_count && box[3] < cell_count;
}

// The first other piece in one of the given states that shares a cell.
bool blockedByOthers(const TBricks& self, const TPointList& cells, uint8_t maxState) {
    // With maxState 0 only idle pieces block; with 1 the piece under the mouse blocks as well.
    // Pieces being dragged or just released (2 and 3) never do.
    for (const auto& other : Bricks) {
        if (!other || other.get() == &self || other->Activ_Sensor > maxState) continue;
        if (cells.collide(*other->PointList) == 1) return true;
    }
    return false;
}

}  // namespace

// Returns the index of the cell, which the callers use as the pivot of a turn. The ranges are half
// open, so a pixel on a border belongs to one cell: with a cell_size of 30, column 2 takes pixels
// 60 to 89.
int32_t TBricks::cellUnderMouse() const {
    for (int32_t i = 0; i < PointList->Count; ++i) {
        const int32_t left = PointList->Array_x[static_cast<size_t>(i)] * cell_size;
        const int32_t top = PointList->Array_y[static_cast<size_t>(i)] * cell_size;
        if (left <= Action->X && Action->X < left + cell_size && top <= Action->Y && Action->Y < top + cell_size)
            return i;
    }
    return -1;
}

std::array<int32_t, 3> TBricks::shownColour() const {
    return ColourRow < 0 ? RGB : RowColour(ColourRow, PieceColours);
}

void TBricks::drawTile(float x, float y) const {
    // Without the marks picture a piece with a row still gets the plain tile.
    if (PieceMarks == 1 && ColourRow >= 0 && BrickMarksImage) {
        plat::drawPicture(*BrickMarksImage, x, y, ColourRow);
    } else if (BrickImage) {
        plat::drawPicture(*BrickImage, x, y, 0);
    }
}

void TBricks::drawCells(float alphaPerCell) const {
    for (int32_t i = 0; i < PointList->Count; ++i) {
        if (alphaPerCell != 1.0f) plat::useOpacity(alphaPerCell);
        drawTile(static_cast<float>(PointList->Array_x[static_cast<size_t>(i)] * cell_size),
                 static_cast<float>(PointList->Array_y[static_cast<size_t>(i)] * cell_size));
        if (alphaPerCell != 1.0f) plat::useOpacity(1.0f);
    }
}

void TBricks::tryTurn(int32_t direction, int32_t pivot) {
    // The turn is worked out in TestPointList first, so a refused one leaves PointList as it was.
    TestPointList = PointList->getRotatedPointList(direction, pivot);
    // Only idle pieces block a turn; this piece is under the mouse, so its
    // own cells never do.
    if (!insideField(TestPointList) || blockedByOthers(*this, *TestPointList, 0)) {
        playEffect(WrongMovementSound);
        return;
    }
    playEffect(BlibSound);
    PointList = TestPointList;
    Win_Control();
}

void TBricks::turnPointed(int32_t direction) {
    const int32_t i = cellUnderMouse();
    if (Activ_Sensor != 1 || i < 0) return;
    tryTurn(direction, i);
    rotating = 10;
}

void TBricks::turnHeld(int32_t direction, const std::shared_ptr<TPointList>& landing) {
    const int32_t cs = cell_size;
    int32_t pivot = -1;
    // Finds the cell the pointer holds from the pick-up offset, not from the mouse. With cs 30 and
    // an offset of (40, 5), the cell right of cell 0 gives inX 10 and inY 5, both within 0..29,
    // and becomes the pivot.
    for (int32_t k = 0; k < PointList->Count && pivot < 0; ++k) {
        const auto j = static_cast<size_t>(k);
        const int32_t inX = Dis_to_0_x - (PointList->Array_x[j] - PointList->Array_x[0]) * cs;
        const int32_t inY = Dis_to_0_y - (PointList->Array_y[j] - PointList->Array_y[0]) * cs;
        if (0 <= inX && inX < cs && 0 <= inY && inY < cs) pivot = k;
    }
    if (Activ_Sensor != 2 || pivot < 0 || !landing || landing->Count != PointList->Count) return;
    TestPointList = landing->getRotatedPointList(direction, pivot);
    if (!insideField(TestPointList) || blockedByOthers(*this, *TestPointList, 1)) {
        playEffect(WrongMovementSound);
        return;
    }
    // How far the dragged copy is off the grid stays as it was.
    const int32_t offX = Action->X - Dis_to_0_x - landing->Array_x[0] * cs;
    const int32_t offY = Action->Y - Dis_to_0_y - landing->Array_y[0] * cs;
    PointList = TestPointList;
    // For example, with cs 30, the mouse at 105, an offset of 40 and landing cell 0 in column 2,
    // offX is 5. If the turn puts cell 0 in column 3, the new offset is 105 - 5 - 90 = 10.
    Dis_to_0_x = Action->X - offX - PointList->Array_x[0] * cs;
    Dis_to_0_y = Action->Y - offY - PointList->Array_y[0] * cs;
    playEffect(BlibSound);
    Win_Control();
}

uint8_t TBricks::draw() {
    const auto colour = shownColour();
    plat::useColour(static_cast<uint8_t>(colour[0]), static_cast<uint8_t>(colour[1]), static_cast<uint8_t>(colour[2]));
    switch (Activ_Sensor) {
    case 0:
        drawCells(1.0f);
        // The button must be up here, so a pointer that arrives with it held down does not pick
        // the piece up.
        if (Action->MouseKey == 0 && cellUnderMouse() >= 0) Activ_Sensor = 1;
        break;
    case 1: {
        Activ_Sensor = 0;
        drawCells(1.0f);
        const int32_t i = cellUnderMouse();
        if (i < 0) break;
        Activ_Sensor = 1;
        if (Action->MouseKey != 0) {
            playEffect(KlickSound);
            Activ_Sensor = 2;
            Dis_to_0_x = Action->X - PointList->Array_x[0] * cell_size;
            Dis_to_0_y = Action->Y - PointList->Array_y[0] * cell_size;
        } else if (Action->changed_Z != 0) {
            // The wait runs down only in frames where the pointer is on the piece with no button,
            // wheel or space bar. The space bar ignores the wait but starts it anew.
            if (rotating == 0) {
                tryTurn(Action->changed_Z, i);
                rotating = 10;
            }
        } else if (Action->Char == 32) {
            tryTurn(1, i);
            rotating = 10;
        } else if (rotating > 0) {
            --rotating;
        }
        break;
    }
    case 2:
        drawCells(0.4f);
        // The drop itself is handled by the next call, in state 3.
        if (Action->MouseKey == 0) Activ_Sensor = 3;
        break;
    default: {
        // Pieces under the mouse block a drop as well as idle ones.
        const bool inField = insideField(TestPointList);
        if (!inField || blockedByOthers(*this, *TestPointList, 1)) {
            playEffect(WrongMovementSound);
        } else {
            PointList = TestPointList;
            playEffect(KlackSound);
        }
        drawCells(1.0f);
        // Also runs after a drop refused because of another piece; only a landing outside the
        // field skips it.
        if (inField) Win_Control();
        Activ_Sensor = 0;
        break;
    }
    }
    return Activ_Sensor;
}
