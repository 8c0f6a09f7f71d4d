#include "puzzle/PuzzleId.h"

#include "app/Globals.h"
#include "puzzle/Generator.h"
#include "support/Fixture.h"
#include "support/PuzzleDigest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

constexpr std::string_view Symbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

}  // namespace

// Codes players have passed around must keep naming the same puzzles: the
// first two are worked by hand (all-zero and all-31 values, check = weighted
// sum mod 32), the rest pin the format as it shipped.
TEST(PuzzleCodeTest, CodesAndPuzzlesCorrespond) {
    struct Case {
        int32_t level;
        uint64_t seed;
        const char* code;
    };
    const Case cases[] = {
        {1, 0, "1-0000-0001"},
        {9, PuzzleSeedMask, "9-ZZZZ-ZZZA"},
        {4, 1, "4-0000-001K"},   // 4 + 15·1 = 19: K
        {2, 32, "2-0000-010F"},  // 2 + 13·1 = 15: F
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(PuzzleCode({c.level, c.seed}), c.code);
        const CodeReading back = ReadPuzzleCode(c.code);
        ASSERT_TRUE(back.id.has_value());
        EXPECT_EQ(*back.id, (PuzzleId{c.level, c.seed}));
    }
    // Bits above the code's seed are dropped, never spilled into the level.
    EXPECT_EQ(PuzzleCode({3, PuzzleSeedMask + 1 + 5}), PuzzleCode({3, 5}));
    // Every level and a spread of seeds come back as they went in.
    for (int32_t level = 1; level <= PuzzleLevels; ++level)
        for (uint64_t seed = 0; seed < PuzzleSeedMask; seed = seed * 7 + 12345) {
            const PuzzleId id{level, seed};
            ASSERT_EQ(ReadPuzzleCode(PuzzleCode(id)).id, id) << PuzzleCode(id);
        }
}

// A code passed on by hand meets every kind of slip: each one-character
// change, a character left out or one too many must be refused, not read as
// another puzzle.
TEST(PuzzleCodeTest, EverySingleCharacterMistakeIsRefused) {
    std::string others(Symbols);
    others += "ILOU-_ .x0";
    for (const PuzzleId id : {PuzzleId{1, 0}, PuzzleId{4, 0x1234567}, PuzzleId{9, PuzzleSeedMask},
                              PuzzleId{7, 31}, PuzzleId{5, 0x5A5A5A5A5}}) {
        const std::string code = PuzzleCode(id);
        for (size_t at = 0; at < code.size(); ++at) {
            for (const char c : others) {
                if (c == code[at]) continue;
                std::string typo = code;
                typo[at] = c;
                EXPECT_FALSE(ReadPuzzleCode(typo).id.has_value()) << code << " → " << typo;
            }
            std::string shorter = code;
            shorter.erase(at, 1);
            EXPECT_FALSE(ReadPuzzleCode(shorter).id.has_value()) << shorter;
            std::string longer = code;
            longer.insert(at, 1, code[at]);
            EXPECT_FALSE(ReadPuzzleCode(longer).id.has_value()) << longer;
        }
    }
}

TEST(PuzzleCodeTest, TellsWhatIsWrongAndForgivesCaseAndSpaces) {
    const std::string good = PuzzleCode({4, 0x1234567});
    std::string lower = good;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(ReadPuzzleCode(lower).id, (PuzzleId{4, 0x1234567}));
    EXPECT_EQ(ReadPuzzleCode("  " + good + "\n").id, (PuzzleId{4, 0x1234567}));

    std::string badCheck = good;
    badCheck.back() = badCheck.back() == '0' ? '1' : '0';
    std::string withO = good;
    withO[3] = 'O';
    struct Case {
        std::string text;
        CodeProblem problem;
    };
    const Case cases[] = {
        {"", CodeProblem::Shape},
        {"47KQXM2PA", CodeProblem::Shape},
        {"4-7KQX-M2P", CodeProblem::Shape},
        {"4 7KQX M2PA", CodeProblem::Shape},
        {"0-7KQX-M2PA", CodeProblem::Level},
        {withO, CodeProblem::Character},
        {badCheck, CodeProblem::Check},
    };
    for (const auto& c : cases) {
        const CodeReading reading = ReadPuzzleCode(c.text);
        EXPECT_FALSE(reading.id.has_value()) << c.text;
        EXPECT_EQ(reading.problem, c.problem) << c.text;
    }
    EXPECT_EQ(ReadPuzzleCode(withO).badCharacter, 'O');
}

TEST(DailyPuzzleTest, DatesCountFromTheEpoch) {
    // Day numbers from an independent calendar (Python's datetime).
    struct Case {
        int32_t y, m, d;
        int64_t days;
    };
    for (const Case c : {Case{1970, 1, 1, 0}, Case{1969, 12, 31, -1}, Case{2000, 2, 29, 11016},
                         Case{2000, 3, 1, 11017}, Case{2027, 1, 3, 20821}, Case{2100, 3, 1, 47541}})
        EXPECT_EQ(DaysSinceEpoch(c.y, c.m, c.d), c.days) << c.y << "-" << c.m << "-" << c.d;
}

TEST(DailyPuzzleTest, EachDayAndLevelHasItsOwnSeedForEveryone) {
    EXPECT_EQ(DailySeed(2027, 1, 3, 4), DailySeed(2027, 1, 3, 4));
    std::set<uint64_t> seeds;
    int32_t count = 0;
    for (int32_t day = 1; day <= 28; ++day)
        for (int32_t month = 1; month <= 12; ++month)
            for (int32_t level = 1; level <= PuzzleLevels; ++level) {
                const uint64_t seed = DailySeed(2027, month, day, level);
                EXPECT_LE(seed, PuzzleSeedMask);
                seeds.insert(seed);
                ++count;
            }
    EXPECT_EQ(seeds.size(), static_cast<size_t>(count));
    // The first of the year follows the last day of the one before, not a reset.
    EXPECT_NE(DailySeed(2027, 1, 1, 1), DailySeed(2026, 12, 31, 1));
}

// A code names the same puzzle in every build: this suite runs on Linux and
// under Wine, and both must find the digests below (from the Linux run).
class CodePuzzleTest : public HeadlessTest {};

TEST_F(CodePuzzleTest, ACodeGivesTheSamePuzzleOnEverySystem) {
    struct Case {
        const char* code;
        uint64_t digest;
    };
    const Case cases[] = {
        {"1-0000-0001", 2800685440683468474ULL},  // the generator's own (2 pieces, seed 0)
        {"9-ZZZZ-ZZZA", 508533377910290515ULL},
        {"DAILY", 7424338478487151177ULL},  // level 5 on 2027-01-03
    };
    for (const auto& c : cases) {
        const std::string code = std::string(c.code) == "DAILY"
                                     ? PuzzleCode({5, DailySeed(2027, 1, 3, 5)})
                                     : std::string(c.code);
        SCOPED_TRACE(code);
        const auto id = ReadPuzzleCode(code).id;
        ASSERT_TRUE(id.has_value());
        BrickTotalCount = id->level + 1;
        ASSERT_EQ(BuildBrickCombination(id->seed), 0);
        EXPECT_EQ(PuzzleDigest(), c.digest);
    }
}
