// The pieces' colours, one per colour row: the game's own table and a set
// for colour-blind eyes. A puzzle hands the rows out through a permutation,
// so no two pieces share one; the set only changes how a row is drawn.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

using ColourTable = std::array<std::array<int32_t, 3>, 10>;

inline constexpr ColourTable BrickColours{{
    {200, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 255},
    {255, 0, 255}, {255, 128, 0}, {128, 0, 255}, {255, 128, 128}, {160, 160, 255},
}};

// Chosen by tools/colours/search_colour_set.py (its output beside it): ten
// vivid colours whose closest pair stays as far apart as the search could
// make it under normal vision and simulated protanopia, deuteranopia and
// tritanopia at once, both as given here and as the tile's face shows them:
// CIEDE2000 at least 14.5, 14.2, 13.1 and 13.5 here, 12.8 on the face (the
// table above: 9.2, 3.2, 3.6 and 4.2; 2.5 on the face).
inline constexpr ColourTable ColourBlindColours{{
    {199, 0, 2}, {200, 191, 1}, {75, 0, 210}, {255, 255, 3}, {64, 255, 191},
    {195, 31, 112}, {190, 144, 81}, {149, 101, 240}, {255, 96, 158}, {85, 186, 191},
}};

// Row `row` (0..9) of the game's table (set 0) or of the colour-blind set (set 1).
constexpr std::array<int32_t, 3> RowColour(int32_t row, uint8_t set) {
    return (set == 1 ? ColourBlindColours : BrickColours)[static_cast<std::size_t>(row)];
}
