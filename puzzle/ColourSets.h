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

// Chosen by tools/colours/search_colour_set.py: ten vivid colours whose
// closest pair stays as far apart as it could make it under normal vision
// and simulated protanopia, deuteranopia and tritanopia alike (CIEDE2000
// SMALLEST_FIGURES). Each row keeps the colour nearest its own in the table above.
inline constexpr ColourTable ColourBlindColours{{
    {205, 10, 3}, {23, 255, 198}, {19, 4, 151}, {236, 255, 31}, {91, 175, 177},
    {152, 127, 254}, {177, 171, 1}, {150, 41, 75}, {202, 109, 115}, {52, 111, 150},
}};

// Row `row` (0..9) of the game's table (set 0) or of the colour-blind set (set 1).
constexpr std::array<int32_t, 3> RowColour(int32_t row, uint8_t set) {
    return (set == 1 ? ColourBlindColours : BrickColours)[static_cast<std::size_t>(row)];
}
