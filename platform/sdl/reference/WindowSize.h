// The reference programs' window: 1008 x 960 (the game's at scale 1) unless
// QUILTO_BENCH_WINDOW=WxH asks for the game's window at another scale.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <utility>

inline std::pair<int, int> referenceWindowSize() {
    int w = 1008, h = 960;
    if (const char* asked = std::getenv("QUILTO_BENCH_WINDOW")) {
        int aw = 0, ah = 0;
        if (std::sscanf(asked, "%dx%d", &aw, &ah) == 2 && aw > 0 && ah > 0) w = aw, h = ah;
    }
    return {w, h};
}
