#include "app/KeyboardPlay.h"

#include "app/Globals.h"
#include "app/PiecesOnField.h"
#include "input/TAction.h"
#include "puzzle/TBricks.h"
#include "puzzle/TPointList.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

int32_t cellOf(int32_t pixel) {
    return pixel >= 0 ? pixel / cell_size : -((cell_size - 1 - pixel) / cell_size);
}

// A piece's place in the Tab order: its first cell in reading order.
std::pair<int32_t, int32_t> readingKey(const TPointList& cells) {
    std::pair<int32_t, int32_t> key{cell_count, cell_count};
    for (int32_t k = 0; k < cells.Count; ++k) {
        const auto j = static_cast<size_t>(k);
        key = std::min(key, std::pair{cells.Array_y[j], cells.Array_x[j]});
    }
    return key;
}

// The piece with a cell under the pointer, or -1.
int32_t pieceUnderPointer() {
    const std::pair<int32_t, int32_t> at{cellOf(Action->Y), cellOf(Action->X)};
    for (int32_t i = 0; i < BrickTotalCount; ++i) {
        const TPointList& cells = *Bricks[static_cast<size_t>(i)]->PointList;
        for (int32_t k = 0; k < cells.Count; ++k) {
            const auto j = static_cast<size_t>(k);
            if (std::pair{cells.Array_y[j], cells.Array_x[j]} == at) return i;
        }
    }
    return -1;
}

int32_t draggedPiece() {
    for (int32_t i = 0; i < BrickTotalCount; ++i)
        if (Bricks[static_cast<size_t>(i)]->Activ_Sensor == 2) return i;
    return -1;
}

}  // namespace

std::shared_ptr<TKeyboardPlay> TKeyboardPlay::build() { return std::make_shared<TKeyboardPlay>(); }

void TKeyboardPlay::place(int32_t x, int32_t y) {
    Action->X = PlacedX = x;
    Action->Y = PlacedY = y;
    plat::placePointer(x, y);
    Keyed = 1;
}

// Keeps the pointer's spot inside its cell, so that a piece held by the
// mouse goes on cell by cell from where the mouse had it.
void TKeyboardPlay::moveBy(int32_t dx, int32_t dy) {
    const auto along = [](int32_t pixel, int32_t d) {
        const int32_t cell = cellOf(pixel);
        const int32_t inside = pixel - cell * cell_size;
        return std::clamp(cell + d, 0, cell_count - 1) * cell_size + inside;
    };
    place(along(Action->X, dx), along(Action->Y, dy));
}

void TKeyboardPlay::pointAtNextPiece(bool backward) {
    if (BrickTotalCount <= 0) return;
    const int32_t under = pieceUnderPointer();
    const auto from = under >= 0 ? readingKey(*Bricks[static_cast<size_t>(under)]->PointList)
                                 : std::pair{cellOf(Action->Y), cellOf(Action->X)};
    // The nearest key after `from` (before it, backward), else round to the far end.
    std::optional<std::pair<int32_t, int32_t>> best, wrap;
    for (int32_t i = 0; i < BrickTotalCount; ++i) {
        const auto key = readingKey(*Bricks[static_cast<size_t>(i)]->PointList);
        const bool onward = backward ? key < from : from < key;
        if (onward && (!best || (backward ? *best < key : key < *best))) best = key;
        if (!wrap || (backward ? *wrap < key : key < *wrap)) wrap = key;
    }
    const auto [y, x] = best ? *best : *wrap;
    place(x * cell_size + cell_size / 2, y * cell_size + cell_size / 2);
}

void TKeyboardPlay::update() {
    if (Bricks.empty() || OfPuzzle.lock() != Bricks[0]) {
        // Nothing of another puzzle is held or pending here.
        Holding = PickPending = Swallow = Keyed = MemoMouse = 0;
        OfPuzzle = Bricks.empty() ? nullptr : Bricks[0];
    }
    plat::useStick(plat::StickUse::Cells);
    const bool mouse = Action->MouseKey != 0;
    const bool mousePressed = mouse && MemoMouse == 0;
    MemoMouse = mouse ? 1 : 0;
    if (!mouse) Swallow = 0;
    if (mousePressed) Holding = 0;  // the mouse takes over the drag
    if (Holding == 1 && draggedPiece() < 0) Holding = 0;
    if (Keyed == 1 && (mousePressed || Action->X != PlacedX || Action->Y != PlacedY)) Keyed = 0;

    for (const auto& press : Action->Presses) {
        switch (press.key) {
            case plat::key::Tab:
                if (draggedPiece() < 0) pointAtNextPiece(press.shift);
                break;
            case plat::key::Left: moveBy(-1, 0); break;
            case plat::key::Right: moveBy(1, 0); break;
            case plat::key::Up: moveBy(0, -1); break;
            case plat::key::Down: moveBy(0, 1); break;
            case plat::key::Space:
            case plat::key::R: {
                // Space turns one way, Shift+Space and R the other.
                if (press.control || press.alt) break;
                const bool back = press.key == plat::key::R || press.shift;
                const int32_t dragged = draggedPiece();
                if (dragged >= 0 && Holding == 1 && !mouse) {
                    auto& piece = *Bricks[static_cast<size_t>(dragged)];
                    piece.turnHeld(back ? -1 : 1, LandingCells(piece));
                } else if (back) {
                    // The space it may also type must not turn the piece back again.
                    if (Action->Char == ' ') Action->Char = 0;
                    if (const int32_t under = pieceUnderPointer(); under >= 0)
                        Bricks[static_cast<size_t>(under)]->turnPointed(-1);
                }
                break;
            }
            case plat::key::Enter:
                // Alt+Enter is the full screen's; a held Enter does not pick up and drop by turns.
                if (press.repeat || press.alt) break;
                PlacedX = Action->X;
                PlacedY = Action->Y;
                Keyed = 1;
                if (draggedPiece() >= 0) {
                    // Drops, also a piece the mouse holds: its button is let go for the game.
                    Holding = 0;
                    PickPending = 0;
                    if (mouse) Swallow = 1;
                } else {
                    PickPending = 1;
                }
                break;
            default: break;
        }
    }

    if (PickPending == 1) {
        const int32_t under = pieceUnderPointer();
        if (under < 0 || mouse) {
            PickPending = 0;
        } else if (Bricks[static_cast<size_t>(under)]->Activ_Sensor == 1) {
            Holding = 1;
            PickPending = 0;
        }
        // A piece the pointer has only just reached takes it up next frame.
    }
    if (Swallow == 1) Action->MouseKey = 0;
    else if (!mouse && Holding == 1) Action->MouseKey = 1;
}

void TKeyboardPlay::draw() const {
    if (Keyed == 0) return;
    const auto cs = static_cast<float>(cell_size);
    const float x = static_cast<float>(cellOf(Action->X)) * cs;
    const float y = static_cast<float>(cellOf(Action->Y)) * cs;
    // A dark ring around a light one: on every piece colour, on the empty
    // target and on the dark marble one of the two stands out clearly.
    const float w = std::max(1.0f, std::round(std::max(2.0f, cs / 12.0f) / 2.0f));
    const auto ring = [&](float inset, uint8_t grey) {
        const float left = x + inset, top = y + inset, side = cs - 2.0f * inset;
        plat::useColour(grey, grey, grey);
        plat::fillRect(left, top, side, w);
        plat::fillRect(left, top + side - w, side, w);
        plat::fillRect(left, top + w, w, side - 2.0f * w);
        plat::fillRect(left + side - w, top + w, w, side - 2.0f * w);
    };
    plat::useZoom(1.0f, 1.0f);
    plat::useOpacity(1.0f);
    ring(0.0f, 0);
    ring(w, 255);
    plat::useZoom(GlobalScale, GlobalScale);
}

void TKeyboardPlay::forget() {
    Holding = PickPending = Swallow = Keyed = 0;
    plat::useStick(plat::StickUse::Glide);
}
