// The frame the keys put around the pointed cell must stand out on whatever
// it is drawn over: every piece colour, the empty target cells, the marble.
#include "puzzle/Generator.h"

#include "support/PlayFixture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

namespace hl = plat::headless;

namespace {

using Colour = std::array<float, 3>;

// Takes channels from 0 to 255 and gives the relative luminance from 0 for black to 1 for white.
// The channels are made linear before weighting, because sRGB values are not proportional to
// light: 128 is about 0.50 of the range but only about 0.22 of the light.
double luminance(const Colour& c) {
    const auto linear = [](float v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c[0]) + 0.7152 * linear(c[1]) + 0.0722 * linear(c[2]);
}

// The order of the arguments does not matter. The result runs from 1 for equal colours to 21 for
// white on black, 1.05 / 0.05; the added 0.05 also avoids dividing by zero.
double contrast(const Colour& a, const Colour& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

class KeyboardCellFrameTest : public PlayTest {};

TEST_F(KeyboardCellFrameTest, SomeRingOfTheFrameStandsOutThreeToOneOnEveryColourItCrosses) {
    plat::openWindow(screen_size + cell_size, screen_size);
    addPiece({{4, 4}, {5, 4}}, {{10, 10}, {11, 10}}, {200, 0, 0});
    hl::input().presses.push_back({plat::key::Tab});
    PlayLoopFrame();
    // Taken before the second frame is presented, so it is that frame's index.
    const int32_t framed = hl::framesPresented();
    PlayLoopFrame();

    // Each ring: its four sides in one colour, as drawn over the cell (4, 4).
    std::map<std::tuple<int, int, int, float>, int32_t> sides;
    for (const auto& call : hl::drawCallsInFrame(framed)) {
        if (call.kind != hl::CallKind::Rect) continue;
        // Cells are 48 wide, so cell (4, 4) spans 192 to 240 both ways, and a rectangle reaching
        // beyond that is left out.
        const bool inCell = call.x >= 4 * 48 && call.y >= 4 * 48 && call.x + call.w <= 5 * 48 && call.y + call.h <= 5 * 48;
        if (inCell) ++sides[{call.red, call.green, call.blue, call.alpha}];
    }
    ASSERT_FALSE(sides.empty()) << "no frame drawn";

    std::vector<std::pair<const char*, Colour>> under{
        {"the empty target cell", {212, 218, 231}},
        {"white", {255, 255, 255}},
        {"the marble's darkest", {12, 12, 14}},
        {"the marble's lightest", {120, 118, 112}},
    };
    for (const auto& rgb : BrickColours)
        under.emplace_back("a piece", Colour{static_cast<float>(rgb[0]), static_cast<float>(rgb[1]), static_cast<float>(rgb[2])});
    for (const auto& [name, cell] : under) {
        double best = 0.0;
        for (const auto& [ring, count] : sides) {
            if (count != 4) continue;  // not a closed ring
            const auto& [r, g, b, a] = ring;
            // The ring is blended with the cell by its alpha: white at 0.5 over 212 is seen as
            // 233.5.
            const Colour seen{a * static_cast<float>(r) + (1 - a) * cell[0], a * static_cast<float>(g) + (1 - a) * cell[1],
                              a * static_cast<float>(b) + (1 - a) * cell[2]};
            best = std::max(best, contrast(seen, cell));
        }
        // One ring reaching 3 is enough, so a light and a dark ring can cover for each other.
        EXPECT_GE(best, 3.0) << name << " " << cell[0] << "," << cell[1] << "," << cell[2];
    }
}

}  // namespace
