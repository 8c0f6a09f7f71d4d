// One number for the puzzle on the field, to compare puzzles across builds.
#pragma once

#include "app/Globals.h"
#include "puzzle/TBricks.h"
#include "puzzle/TPointList.h"

#include <cstdint>

// FNV-1a over every piece's colour, solved cells and scattered cells, in order.
inline uint64_t PuzzleDigest() {
    uint64_t h = 14695981039346656037ULL;
    const auto mix = [&](int32_t v) {
        for (int b = 0; b < 4; ++b) {
            h ^= static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * b));
            h *= 1099511628211ULL;
        }
    };
    const auto mixCells = [&](const TPointList& list) {
        for (int32_t i = 0; i < list.Count; ++i)
            mix(list.Array_x[static_cast<size_t>(i)]), mix(list.Array_y[static_cast<size_t>(i)]);
    };
    for (const auto& piece : Bricks) {
        for (const int32_t c : piece->RGB) mix(c);
        mixCells(*piece->MemoPointList);
        mix(-1);
        mixCells(*piece->PointList);
        mix(-2);
    }
    return h;
}
