// Makes the puzzle of the current level: grows BrickTotalCount pieces into
// one compact target shape, scatters them around it, sets the time limit.
#pragma once

#include "puzzle/ColourSets.h"

#include <array>
#include <cstdint>
#include <vector>

// Returns 0 once Bricks, the shared lists, Won, ToLate and TotalLen hold a
// new puzzle. Retries until the shape fits the level's box, has no hole and
// every piece found a place in the scatter. Every draw comes from `seed`:
// one level and seed give the same puzzle on every system. Without a seed
// it is ClockSeed(), so each visit draws a new one.
int32_t BuildBrickCombination(uint64_t seed);
int32_t BuildBrickCombination();
// The clock read now, salted as plat::seedRandom salts it.
uint64_t ClockSeed();
// How many shapes the last BuildBrickCombination grew (for measurements).
int32_t BuildBrickCombinationAttempts();

// A random order of 0..n-1 ([0] for n < 1). Reseeds the random generator
// with ClockSeed() first.
std::vector<int32_t> Permutation(int32_t n);

// Scatters every piece in index order. 0 when all found a place, 1 when one
// did not (the caller starts a new generation).
int32_t RandomMove();
