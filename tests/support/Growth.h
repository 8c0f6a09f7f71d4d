// Scripted piece growth: the draws that make TBricks::build take a chosen
// path of cells, learnt by growing one cell more at a time.
#pragma once

#include "platform/headless/control.h"
#include "puzzle/TBricks.h"
#include "support/Cells.h"

#include <array>
#include <vector>

// Draw indexes for growing from (x, y) along `path` on the current shared
// lists. The shared lists and Bloody_whole are left as they were.
inline std::vector<int32_t> drawsToGrow(int32_t x, int32_t y, const Cells& path) {
    const auto all = TBricks::AllPointList;
    const auto frontier = TBricks::AllPointCandidats;
    const auto flag = Bloody_whole;
    const std::array<int32_t, 3> grey{128, 128, 128};
    std::vector<int32_t> draws;
    for (const auto& [cx, cy] : path) {
        TBricks::AllPointList = all ? all->copy(*all) : nullptr;
        TBricks::AllPointCandidats = frontier ? frontier->copy(*frontier) : nullptr;
        plat::headless::scriptRandomInts(draws);
        const auto grown = TBricks::build(x, y, static_cast<int32_t>(draws.size() + 1), grey);
        draws.push_back(grown->Candidats->find(cx, cy));  // −1 shows as a wrong path
    }
    TBricks::AllPointList = all;
    TBricks::AllPointCandidats = frontier;
    Bloody_whole = flag;
    return draws;
}
