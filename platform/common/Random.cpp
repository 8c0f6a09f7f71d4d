// The game's one pseudo-random generator: PCG32 (O'Neill), with our own
// mappings to ranges so every compiler and platform draws the same numbers.
#include "platform/common/RandomScript.h"
#include "platform/platform.h"

#include <deque>
#include <random>

namespace plat {
namespace {

struct Pcg32 {
    uint64_t state = 0;
    uint64_t increment = 1442695040888963407ULL;

    void seed(uint64_t value) {
        state = 0;
        next();
        state += value;
        next();
    }
    uint32_t next() {
        const uint64_t old = state;
        state = old * 6364136223846793005ULL + increment;
        const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
    // Uniform in [0, bound) by rejection, so no value is favoured.
    uint32_t below(uint32_t bound) {
        const uint32_t threshold = (0u - bound) % bound;
        for (;;) {
            const uint32_t r = next();
            if (r >= threshold) return r % bound;
        }
    }
};

// The game seeds from a millisecond clock that starts near 0 with the
// process, so a seed alone would repeat the same first puzzles and the same
// butterfly picture run after run. Every process mixes its own salt from the
// system's entropy into each seed; the tests take the salt away.
uint64_t entropySalt() {
    std::random_device entropy;
    return (uint64_t{entropy()} << 32) | entropy();
}

uint64_t salt = entropySalt();

Pcg32 saltedGenerator() {
    Pcg32 g;
    g.seed(salt);
    return g;
}

Pcg32 generator = saltedGenerator();
std::deque<int32_t> scriptedInts;
std::deque<float> scriptedReals;

}  // namespace

uint64_t saltedSeed(int32_t seed) { return static_cast<uint32_t>(seed) ^ salt; }
void seedRandomExactly(uint64_t seed) { generator.seed(seed); }
void seedRandom(int32_t seed) { seedRandomExactly(saltedSeed(seed)); }

int32_t randomInt(int32_t a, int32_t b) {
    if (b < a) std::swap(a, b);
    if (!scriptedInts.empty()) {
        const int32_t v = scriptedInts.front();
        scriptedInts.pop_front();
        return v;
    }
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    if (span > 0xFFFFFFFFull) return static_cast<int32_t>(generator.next());
    return static_cast<int32_t>(a + static_cast<int64_t>(generator.below(static_cast<uint32_t>(span))));
}

float randomReal(float a, float b) {
    if (!scriptedReals.empty()) {
        const float v = scriptedReals.front();
        scriptedReals.pop_front();
        return v;
    }
    // 24 random bits give every float of [0, 1) on an even grid, never 1.
    const float unit = static_cast<float>(generator.next() >> 8) * (1.0f / 16777216.0f);
    const float v = a + (b - a) * unit;
    return v < b || b <= a ? v : a;
}

namespace detail {
void scriptRandomInts(std::vector<int32_t> values) { scriptedInts.assign(values.begin(), values.end()); }
void scriptRandomReals(std::vector<float> values) { scriptedReals.assign(values.begin(), values.end()); }
void removeSalt() { salt = 0; }
void clearRandomScripts() {
    scriptedInts.clear();
    scriptedReals.clear();
}
}  // namespace detail

}  // namespace plat
