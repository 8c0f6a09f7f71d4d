// CPU cost of one play-loop pass at the top level on the headless backend
// (which records every draw call, so this is an upper bound of the game's
// own share), idle and while a piece is dragged.
#include "app/Globals.h"
#include "app/PlayLoop.h"
#include "input/TAction.h"
#include "platform/headless/control.h"
#include "puzzle/Generator.h"
#include "puzzle/TBricks.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>

namespace {

plat::PictureRef picture(const char* name) {
    auto p = std::make_shared<plat::Picture>();
    p->name = name;
    return p;
}

void setUpLevel10() {
    plat::headless::reset();
    resetGlobals();
    plat::headless::setFrameBudget(std::numeric_limits<int32_t>::max());
    GlobalScale = 1.0f;
    cell_size = 48;
    screen_size = cell_size * cell_count;
    Action = std::make_shared<TAction>();
    Background = picture("background");
    TimeTrack = picture("track");
    BrickImage = picture("brick");
    EmptyBrickImage = picture("empty");
    MusicOn = 0;
    Bfly.assign(CntAllBfly, nullptr);
    BrickTotalCount = 10;
    BuildBrickCombination();
    GuessTime = plat::clockMs();
}

void BM_PlayLoopFrameIdle(benchmark::State& state) {
    setUpLevel10();
    plat::headless::input().mouseX = 5;
    plat::headless::input().mouseY = 5;
    for (auto _ : state) {
        PlayLoopFrame();
        plat::headless::clearLogs();
    }
}

void BM_PlayLoopFrameDragging(benchmark::State& state) {
    setUpLevel10();
    // pick up the largest piece by its cell 0 and keep the button held
    auto& piece = *std::max_element(Bricks.begin(), Bricks.end(), [](const auto& a, const auto& b) {
        return a->PointList->Count < b->PointList->Count;
    });
    auto& in = plat::headless::input();
    in.mouseX = piece->PointList->Array_x[0] * cell_size + 10;
    in.mouseY = piece->PointList->Array_y[0] * cell_size + 10;
    PlayLoopFrame();
    in.buttons = {1};
    PlayLoopFrame();
    in.mouseX += 3 * cell_size;
    int32_t wobble = 0;
    for (auto _ : state) {
        in.mouseY += (++wobble % 2 == 0) ? 7 : -7;
        PlayLoopFrame();
        plat::headless::clearLogs();
    }
    state.counters["dragged"] = piece->Activ_Sensor == 2 ? 1 : 0;
}

}  // namespace

BENCHMARK(BM_PlayLoopFrameIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlayLoopFrameDragging)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
