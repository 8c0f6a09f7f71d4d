// Time to make one puzzle, per level: median and 99th percentile of single
// calls, with the mean number of shapes grown per puzzle.
#include "app/Globals.h"
#include "platform/headless/control.h"
#include "puzzle/Generator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

void BM_BuildBrickCombination(benchmark::State& state) {
    plat::headless::reset();
    resetGlobals();
    BrickTotalCount = static_cast<int32_t>(state.range(0));
    std::vector<double> micros;
    int64_t attempts = 0;
    for (auto _ : state) {
        plat::headless::advanceClock(1);  // a new seed for every puzzle
        const auto start = std::chrono::steady_clock::now();
        BuildBrickCombination();
        const auto stop = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        attempts += BuildBrickCombinationAttempts();
        plat::headless::clearLogs();
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
    state.counters["attempts"] = static_cast<double>(attempts) / static_cast<double>(micros.size());
}

}  // namespace

BENCHMARK(BM_BuildBrickCombination)->DenseRange(2, 10)->Iterations(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
