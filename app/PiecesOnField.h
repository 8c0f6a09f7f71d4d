// The field as the play loop and the solution display both draw it: the
// empty cells of the target shape, then every piece (which handles its own
// pick-up, turn and drop) and the dragged piece following the mouse.
#pragma once

#include <cstdint>
#include <memory>

class TBricks;
class TPointList;

// EmptyBrickImage at every cell of the target shape, in list order.
void DrawTargetShape();

// Every piece's draw(); the last one reporting "dragged" is drawn again at
// the mouse in its colour, and TestPointList gets the field cells nearest to
// that copy, where it would land on release. Returns the dragged index or -1.
int32_t DrawPiecesAndDragPreview();

// The field cells the dragged piece would land on if let go now.
std::shared_ptr<TPointList> LandingCells(const TBricks& piece);
