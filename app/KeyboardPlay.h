// Playing a puzzle from the keyboard, or from a controller, whose buttons
// arrive as keys. The keys move the game's own pointer and hold its button,
// so the pieces handle a keyboard player exactly as a mouse player: the
// piece under the pointer, turning about its cell, the drop preview and the
// refusals. Mouse and keys may take turns at any moment, within one drag too.
//   Tab / Shift+Tab  the pointer onto the next / previous piece, by position
//   arrows           the pointer one cell on (a held piece with it)
//   Enter            picks up the piece under the pointer; again, drops it
//   Space            turns a held piece too; Shift+Space and R the other way
#pragma once

#include "app/TObject.h"

#include <cstdint>
#include <memory>

class TBricks;

class TKeyboardPlay : public TObject {
public:
    uint8_t Holding = 0;      // 1 while the keys hold the pointer's button
    uint8_t PickPending = 0;  // 1 while Enter waits for the pointed piece to notice the pointer
    uint8_t Swallow = 0;      // 1 from an Enter drop until the mouse's own button comes up
    uint8_t MemoMouse = 0;    // the mouse's own button in the previous frame
    uint8_t Keyed = 0;        // 1 while the keys lead the pointer: the highlight shows
    int32_t PlacedX = 0;      // where the keys last put the pointer
    int32_t PlacedY = 0;
    std::weak_ptr<TBricks> OfPuzzle;  // a piece of the puzzle this state belongs to

    static std::shared_ptr<TKeyboardPlay> build();

    // Takes this frame's key presses from Action, after its update and
    // before the pieces are drawn; may move Action's pointer and hold its button.
    void update();
    // Frames the cell under the pointer while the keys lead it.
    void draw() const;
    // The puzzle is left: nothing held, nothing pending.
    void forget();

private:
    void moveBy(int32_t dx, int32_t dy);
    void pointAtNextPiece(bool backward);
    void place(int32_t x, int32_t y);
};
