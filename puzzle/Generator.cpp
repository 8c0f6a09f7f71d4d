#include "puzzle/Generator.h"

#include "app/Globals.h"
#include "puzzle/TBricks.h"

#include <cmath>

namespace {

// A random order of 0..n-1 (n >= 1) from the generator as it stands.
std::vector<int32_t> drawnPermutation(int32_t n) {
    std::vector<int32_t> a(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) a[static_cast<size_t>(i)] = i;
    for (int32_t m = n - 1; m >= 1; --m) {
        const auto k = static_cast<size_t>(plat::randomInt(0, m));
        const int32_t picked = a[k];
        a.erase(a.begin() + static_cast<long>(k));
        a.insert(a.begin() + m, picked);
    }
    return a;
}

}  // namespace

uint64_t ClockSeed() { return plat::saltedSeed(plat::clockMs()); }

std::vector<int32_t> Permutation(int32_t n) {
    if (n < 1) return {0};
    plat::seedRandomExactly(ClockSeed());
    return drawnPermutation(n);
}

int32_t RandomMove() {
    for (int32_t i = 0; i < BrickTotalCount; ++i)
        if (Bricks[static_cast<size_t>(i)]->RandomMove(i - 1) != 0) return 1;
    return 0;
}

namespace {

int32_t attempts = 0;

// A start cell in a notch of the older part of the frontier (a cell that
// stands again later in the list), else a random frontier entry.
std::array<int32_t, 2> nextStartCell() {
    const auto& frontier = *TBricks::AllPointCandidats;
    const int32_t n = frontier.Count;
    for (int32_t j = 0; j <= n / 2 && j < n; ++j) {
        const int32_t x = frontier.Array_x[static_cast<size_t>(j)];
        const int32_t y = frontier.Array_y[static_cast<size_t>(j)];
        if (frontier.findLast(x, y) != j) return {x, y};
    }
    return frontier.get(plat::randomInt(0, n - 1));
}

// One generation attempt: true when the grown shape is accepted.
bool growShape(int32_t limit, const std::vector<int32_t>& perm) {
    ++attempts;
    Bloody_whole = 0;
    TBricks::AllPointList.reset();
    TBricks::AllPointCandidats.reset();
    Bricks.assign(static_cast<size_t>(BrickTotalCount), nullptr);

    for (int32_t i = 0; i < BrickTotalCount; ++i) {
        const auto& colour = BrickColours[static_cast<size_t>(perm[static_cast<size_t>(i)])];
        std::array<int32_t, 2> start{cell_count / 2, cell_count / 2};
        if (i > 0) {
            // A finite shape always has free side neighbours; this only
            // keeps a damaged list from being read.
            if (TBricks::AllPointCandidats->Count == 0) return false;
            start = nextStartCell();
        }
        const int32_t size = plat::randomInt(Brickminimalcount, Brickmaximalcount);
        Bricks[static_cast<size_t>(i)] = TBricks::build(start[0], start[1], size, colour);
        Bricks[static_cast<size_t>(i)]->ColourRow = perm[static_cast<size_t>(i)];
        if (Bloody_whole != 0) return false;
    }
    const auto box = TBricks::AllPointList->getBorderPoints();
    return box[2] - box[0] < limit && box[3] - box[1] < limit;
}

}  // namespace

int32_t BuildBrickCombination(uint64_t seed) {
    const auto limit = static_cast<int32_t>(
        std::sqrt(1.0 * BrickTotalCount * (Brickminimalcount + Brickmaximalcount)));
    plat::seedRandomExactly(seed);
    const auto perm = drawnPermutation(static_cast<int32_t>(BrickColours.size()));
    attempts = 0;
    // A scatter that finds no place (possible at the top level, rarely)
    // throws the whole puzzle away instead of looping for ever.
    do {
        while (!growShape(limit, perm)) {
        }
        Won = 0;
        ToLate = 0;
    } while (RandomMove() != 0);
    TotalLen = static_cast<int32_t>(8000.0 + 7000.0 * std::pow(2.0, BrickTotalCount - 2));
    plat::clearFrame();
    return 0;
}

int32_t BuildBrickCombination() { return BuildBrickCombination(ClockSeed()); }

int32_t BuildBrickCombinationAttempts() { return attempts; }
