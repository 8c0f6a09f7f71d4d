// Which puzzle: a level and the seed that BuildBrickCombination grows it
// from, and the short code players pass around for it ("4-7KQX-M2PA": the
// level, seven characters of the seed, one check character).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

inline constexpr int32_t PuzzleLevels = 9;      // levels 1..9: BrickTotalCount 2..10
inline constexpr int32_t PuzzleSeedBits = 35;   // seven characters of five bits
inline constexpr uint64_t PuzzleSeedMask = (uint64_t{1} << PuzzleSeedBits) - 1;

struct PuzzleId {
    int32_t level = 1;  // 1..PuzzleLevels
    uint64_t seed = 0;  // below 2^PuzzleSeedBits
    bool operator==(const PuzzleId&) const = default;
};

// Why a text is no puzzle code.
enum class CodeProblem : uint8_t {
    Shape,      // not a digit, a dash, four characters, a dash and four more
    Level,      // the digit is not 1..9
    Character,  // a character the codes never use (I, L, O, U, punctuation…)
    Check,      // well formed, but the check character does not match: a typing mistake
};

struct CodeReading {
    std::optional<PuzzleId> id;
    CodeProblem problem = CodeProblem::Shape;  // when there is no id
    char badCharacter = 0;                     // for Character
};

// The code of a puzzle, in capitals. The seed's bits above PuzzleSeedBits are dropped.
std::string PuzzleCode(const PuzzleId& id);
// Small letters count as capitals and spaces around the code are ignored;
// anything else must be exact. A change of any one character of a valid code
// to any other character is refused.
CodeReading ReadPuzzleCode(std::string_view text);

// The seed of today's puzzle of a level, the same for everyone on that UTC date.
uint64_t DailySeed(int32_t year, int32_t month, int32_t day, int32_t level);
// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
int64_t DaysSinceEpoch(int32_t year, int32_t month, int32_t day);
