// Puzzle codes through the clipboard: Ctrl+C copies a code, Ctrl+V on the
// title takes the copied one as the next puzzle.
#pragma once

#include "puzzle/PuzzleId.h"

// Copies the code of id when this frame's presses hold Ctrl+C.
void CopyCodeKey(const PuzzleId& id);
// On Ctrl+V in this frame's presses: a valid code in the clipboard becomes
// the next puzzle, built at once; anything else is refused with the reason in
// a box, and nothing changes. True when a code was taken.
bool PasteCodeKey();
