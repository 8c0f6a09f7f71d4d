// A window rectangle that behaves like a button. The owner calls update()
// once per frame, after Action->update(), and reads `activ`:
//   0 outside (or entered with a button already held), 1 hovering,
//   2 pressed this frame, 3 held (the pointer may be anywhere),
//   4 released over the rectangle this frame: a click.
// States 2 and 4 last exactly one update.
#pragma once

#include "app/TObject.h"

#include <array>
#include <cstdint>
#include <memory>

class TRectMouseInteraction : public TObject {
public:
    int32_t Links = 0;
    int32_t Oben = 0;
    int32_t Breite = 0;
    int32_t Tiefe = 0;
    uint8_t activ = 0;
    std::array<int32_t, 2> Touchposition{};  // at the press, or at the last wheel step while hovering
    std::array<int32_t, 2> Moveposition{};   // on every update while pressed or held
    uint8_t wheelactiv = 0;  // the last hover update saw the wheel move
    int32_t changed_Z = 0;   // wheel steps of the last movement seen while hovering

    static std::shared_ptr<TRectMouseInteraction> build(int32_t left, int32_t top, int32_t width,
                                                        int32_t height);

    // One step of the state machine on the current Action; always 0.
    int32_t update();

    // Strictly inside: the edges themselves are outside.
    bool inside(int32_t x, int32_t y) const;
};
