// The celebration of a puzzle solved in time when the player asked for less
// motion: gold stars stand still in a ring around the title and the level,
// more of them the higher the level, for as long as the star shower would
// fly, to the same fanfare; then they are gone. Nothing moves, turns or fades.
#pragma once

#include "app/TObject.h"

#include <cstdint>
#include <memory>

class TStillCelebration : public TObject {
public:
    int32_t Count = 0;       // stars in the ring
    int32_t LastsMs = 0;
    int32_t StartTime = 0;   // clock at the first draw
    uint8_t Status = 0;      // 0 built, 1 showing, 2 finished

    // For the level of `pieces` pieces; a top-level celebration rings twice.
    static std::shared_ptr<TStillCelebration> build(int32_t pieces, int32_t lastsMs);
    // The first call starts the fanfare and the clock. Leaves alpha 1 and scale (G, G).
    void draw();
};
