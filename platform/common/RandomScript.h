// Lets the headless backend feed scripted values to the generator.
#pragma once

#include <cstdint>
#include <vector>

namespace plat::detail {
void scriptRandomInts(std::vector<int32_t> values);
void scriptRandomReals(std::vector<float> values);
void clearRandomScripts();
// Same seed, same numbers in every process (tests).
void removeSalt();
}  // namespace plat::detail
