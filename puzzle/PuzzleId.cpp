/*
 * Turns a level and seed into a short code that can be typed back in, and derives the seed for a
 * calendar day. Writing splits the seed into five-bit values and appends a check symbol; reading
 * tests the layout, then the level, the symbols and the check before it joins the values again.
 * Both directions share one alphabet and one checksum, so a change to either must suit both.
 */
#include "puzzle/PuzzleId.h"

#include <array>
#include <cctype>

namespace {

// Thirty-two symbols without I, L, O and U, which read as 1, 1, 0 and V.
constexpr std::string_view Symbols = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr size_t SeedCharacters = 7;
constexpr std::array<size_t, 2> DashAt{1, 6};
constexpr size_t CodeLength = 11;

int32_t valueOf(char c) {
    const auto at = Symbols.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return at == std::string_view::npos ? -1 : static_cast<int32_t>(at);
}

// Each place weighs an odd number: odd numbers are invertible modulo 32, so
// a change of any one value changes the sum and the check refuses it.
char checkSymbol(int32_t level, const std::array<int32_t, SeedCharacters>& values) {
    int32_t sum = level;
    for (size_t i = 0; i < values.size(); ++i) sum += static_cast<int32_t>(2 * i + 3) * values[i];
    return Symbols[static_cast<size_t>(sum % 32)];
}

std::array<int32_t, SeedCharacters> seedValues(uint64_t seed) {
    // The highest five bits come first, and bits above the 35 that fit are dropped: seed 33 gives
    // 0, 0, 0, 0, 0, 1, 1.
    std::array<int32_t, SeedCharacters> values{};
    for (size_t i = SeedCharacters; i-- > 0;) {
        values[i] = static_cast<int32_t>(seed & 31u);
        seed >>= 5;
    }
    return values;
}

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

CodeReading refused(CodeProblem problem, char bad = 0) { return {std::nullopt, problem, bad}; }

uint64_t mixed(uint64_t x) {  // splitmix64's finaliser
    x += 0x9e3779b97f4a7c15u;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9u;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebu;
    return x ^ (x >> 31);
}

}  // namespace

std::string PuzzleCode(const PuzzleId& id) {
    const auto values = seedValues(id.seed & PuzzleSeedMask);
    std::string code = std::to_string(id.level) + "-";
    for (size_t i = 0; i < values.size(); ++i) {
        if (i == 4) code += '-';
        code += Symbols[static_cast<size_t>(values[i])];
    }
    // Level 1 with seed 33 sums to 1 + 13 + 15 = 29, the symbol X, so the code is 1-0000-011X.
    code += checkSymbol(id.level, values);
    return code;
}

CodeReading ReadPuzzleCode(std::string_view text) {
    const std::string_view code = trimmed(text);
    if (code.size() != CodeLength) return {};
    for (size_t i = 0; i < code.size(); ++i) {
        const bool dash = i == DashAt[0] || i == DashAt[1];
        // Dashes must stand at both places and nowhere else, which leaves exactly seven seed
        // symbols, so n below cannot run past values.
        if (dash != (code[i] == '-')) return {};
    }
    if (code[0] < '0' || code[0] > '9') return {};
    const int32_t level = code[0] - '0';
    if (level < 1 || level > PuzzleLevels) return refused(CodeProblem::Level);

    std::array<int32_t, SeedCharacters> values{};
    size_t n = 0;
    for (size_t i = 2; i + 1 < code.size(); ++i) {
        if (code[i] == '-') continue;
        values[n] = valueOf(code[i]);
        if (values[n] < 0) return refused(CodeProblem::Character, code[i]);
        ++n;
    }
    const char check = code.back();
    if (valueOf(check) < 0) return refused(CodeProblem::Character, check);
    // Going through valueOf lets a lower-case check symbol match too.
    if (Symbols[static_cast<size_t>(valueOf(check))] != checkSymbol(level, values))
        return refused(CodeProblem::Check);
    uint64_t seed = 0;
    for (const int32_t v : values) seed = (seed << 5) | static_cast<uint64_t>(v);
    // Success carries CodeProblem::Shape as well, so the problem means something only when the id
    // is empty.
    return {PuzzleId{level, seed}, CodeProblem::Shape, 0};
}

int64_t DaysSinceEpoch(int32_t year, int32_t month, int32_t day) {
    // The civil-from-days inverse over 400-year eras, exact for every date.
    const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    // Division truncates towards zero; taking off 399 first rounds negative years down, so
    // yearOfEra stays within 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t m = month;
    // Months count from March, which puts the leap day last: 1 January 1970 is day 306 of year
    // 1969.
    const int64_t dayOfYear = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

uint64_t DailySeed(int32_t year, int32_t month, int32_t day, int32_t level) {
    const auto days = static_cast<uint64_t>(DaysSinceEpoch(year, month, day));
    // Sixteen slots a day keep levels 0 to 15 of neighbouring days from sharing an input.
    return mixed(days * 16u + static_cast<uint64_t>(level)) & PuzzleSeedMask;
}
