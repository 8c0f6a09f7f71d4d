/*
 * Counts ended puzzles into the records of their level and turns the records into text and back.
 * Reading is strict: each line is split at single spaces and must match one known form exactly,
 * and one bad line refuses the whole text. The limits used when counting are the ones checked when
 * reading, so times and lists noted here can be read again after saving. Levels run from 1 and are
 * checked before Records::of, which indexes without a check.
 */
#include "app/Records.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace {

constexpr std::string_view FirstLine = "quilto records 1";
constexpr std::string_view LastLine = "end";

// Splits at every single space and keeps empty words: two spaces in a row or one at the end give
// an empty word, which the callers then refuse by count or content. An empty line gives one empty
// word.
std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    size_t start = 0;
    while (start <= line.size()) {
        size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        words.push_back(line.substr(start, end - start));
        start = end + 1;
    }
    return words;
}

// A plain decimal from 0 to most: no sign, no leading zeros, no spaces.
std::optional<int32_t> number(std::string_view word, int32_t most) {
    // At most ten characters, so the value cannot overflow the int64_t it is read into. "0" passes
    // and "007" does not; "-5" gets through here but falls to the check for value < 0 below.
    if (word.empty() || word.size() > 10 || (word.size() > 1 && word.front() == '0')) return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || value < 0 || value > most) return std::nullopt;
    return static_cast<int32_t>(value);
}

// Fits in int32_t, as number casts its result down to that.
constexpr int32_t MostCount = 1'000'000'000;

std::optional<plat::CalendarDay> dateOf(std::string_view word) {
    if (word.size() != 10 || word[4] != '-' || word[7] != '-') return std::nullopt;
    const auto digits = [&](size_t at, size_t n) -> std::optional<int32_t> {
        int32_t value = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (word[i] < '0' || word[i] > '9') return std::nullopt;
            value = value * 10 + (word[i] - '0');
        }
        return value;
    };
    const auto y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
    if (!y || !m || !d || *m < 1 || *m > 12 || *d < 1 || *d > 31) return std::nullopt;
    return plat::CalendarDay{*y, *m, *d};
}

std::string dateText(plat::CalendarDay day) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(day.year), static_cast<int>(day.month),
                  static_cast<int>(day.day));
    return text;
}

// 0 means no mark: a fresh puzzle's time is written as the bare number.
char originMark(PuzzleOrigin origin) {
    switch (origin) {
        case PuzzleOrigin::Replayed: return 'r';
        case PuzzleOrigin::Daily: return 'd';
        case PuzzleOrigin::Fresh: break;
    }
    return 0;
}

// "65300d" gives 65300 and Daily. A mark alone, such as "r", leaves an empty word, which number
// refuses.
std::optional<PlayedTime> playedTimeOf(std::string_view word) {
    PuzzleOrigin origin = PuzzleOrigin::Fresh;
    if (!word.empty() && (word.back() == 'r' || word.back() == 'd')) {
        origin = word.back() == 'r' ? PuzzleOrigin::Replayed : PuzzleOrigin::Daily;
        word.remove_suffix(1);
    }
    const auto ms = number(word, LongestTimeMs);
    if (!ms) return std::nullopt;
    return PlayedTime{*ms, origin};
}

// One line into records; false when it is not one of ours or repeats one.
bool readLine(std::string_view line, Records& records, std::array<std::array<bool, 3>, PuzzleLevels>& seen,
              bool& codeSeen) {
    const auto words = wordsOf(line);
    if (words.size() == 2 && words[0] == "code") {
        const CodeReading reading = ReadPuzzleCode(words[1]);
        // The code must also be spelled just as PuzzleCode writes it, so another spelling of the
        // same puzzle counts as damage.
        if (codeSeen || !reading.id || PuzzleCode(*reading.id) != words[1]) return false;
        codeSeen = true;
        records.lastPuzzle = reading.id;
        return true;
    }
    if (words.size() < 2) return false;
    const auto level = number(words[1], PuzzleLevels);
    if (!level || *level < 1) return false;
    LevelRecord& record = records.of(*level);
    auto& seenOfLevel = seen[static_cast<size_t>(*level - 1)];

    if (words[0] == "level") {
        // Twelve words are "level", N and five pairs of name and value. The names stand at the
        // even places 2 to 10, their values right after them.
        if (seenOfLevel[0] || words.size() != 12) return false;
        seenOfLevel[0] = true;
        const std::array<std::string_view, 5> names{"best", "intime", "late", "givenup", "calm"};
        for (size_t i = 0; i < names.size(); ++i)
            if (words[2 + 2 * i] != names[i]) return false;
        if (words[3] != "-") {
            // A failed read leaves bestMs empty, which the next line takes as damage; a missing
            // best has to be written "-".
            record.bestMs = number(words[3], LongestTimeMs);
            if (!record.bestMs) return false;
        }
        const std::array<int32_t*, 4> counts{&record.inTime, &record.late, &record.givenUp, &record.calmSolves};
        for (size_t i = 0; i < counts.size(); ++i) {
            // Places 5, 7, 9 and 11, the values after "intime", "late", "givenup" and "calm", in
            // the order of the pointers above.
            const auto n = number(words[5 + 2 * i], MostCount);
            if (!n) return false;
            *counts[i] = *n;
        }
        return true;
    }
    if (words[0] == "times") {
        // With 20 times kept, that is 22 words at most. A line with no times at all is accepted,
        // though RecordsText writes none.
        if (seenOfLevel[1] || words.size() > 2 + LastTimesKept) return false;
        seenOfLevel[1] = true;
        for (size_t i = 2; i < words.size(); ++i) {
            const auto time = playedTimeOf(words[i]);
            if (!time) return false;
            record.last.push_back(*time);
        }
        return true;
    }
    if (words[0] == "today") {
        if (seenOfLevel[2] || words.size() != 4) return false;
        seenOfLevel[2] = true;
        const auto day = dateOf(words[2]);
        const auto ms = number(words[3], LongestTimeMs);
        if (!day || !ms) return false;
        record.daily = DailyTime{*day, *ms};
        return true;
    }
    return false;
}

}  // namespace

// The order of the checks decides where a puzzle counts: giving up comes first, so a puzzle given
// up in calm play adds to givenUp and not to calmSolves. Both kinds still become lastPuzzle, but
// leave no time behind.
bool NoteFinishedPuzzle(Records& records, const FinishedPuzzle& puzzle, plat::CalendarDay today) {
    if (puzzle.id.level < 1 || puzzle.id.level > PuzzleLevels) return false;
    records.lastPuzzle = puzzle.id;
    LevelRecord& record = records.of(puzzle.id.level);
    if (puzzle.end == PuzzleEnd::GivenUp) {
        ++record.givenUp;
        return false;
    }
    if (puzzle.calm) {
        ++record.calmSolves;
        return false;
    }
    // Keeps the time within what number accepts on reading; a longer one would make the saved file
    // read as damaged.
    const int32_t ms = std::clamp(puzzle.ms, 0, LongestTimeMs);
    record.last.push_back({ms, puzzle.origin});
    // The 21st time pushes out the oldest, at the front, so the list stays in playing order.
    if (record.last.size() > LastTimesKept) record.last.erase(record.last.begin());
    // A time from another day is replaced whatever its length, one from today only by a shorter
    // time. This stands before the return for late solves, so a late solve of today's puzzle has
    // its time kept too.
    if (puzzle.origin == PuzzleOrigin::Daily && (!record.daily || record.daily->day != today || ms < record.daily->ms))
        record.daily = DailyTime{today, ms};
    if (puzzle.end == PuzzleEnd::Late) {
        ++record.late;
        return false;
    }
    ++record.inTime;
    // The first time solved in time is a best too, but nothing to beat.
    const bool beaten = record.bestMs && ms < *record.bestMs;
    // With a best of 65300, a time of 64000 replaces it and returns true; 65300 again changes
    // nothing and returns false.
    if (!record.bestMs || beaten) record.bestMs = ms;
    return beaten;
}

std::optional<int32_t> DailyTimeOn(const Records& records, int32_t level, plat::CalendarDay today) {
    if (level < 1 || level > PuzzleLevels) return std::nullopt;
    const auto& daily = records.of(level).daily;
    // The stored time stays in the records after its day has passed and is only hidden here, until
    // a newer one replaces it.
    if (!daily || daily->day != today) return std::nullopt;
    return daily->ms;
}

std::string RecordsText(const Records& records) {
    std::string text = std::string(FirstLine) + "\n";
    for (int32_t level = 1; level <= PuzzleLevels; ++level) {
        const LevelRecord& r = records.of(level);
        // Nothing is written for an untouched level; reading starts from the same defaults, so it
        // comes back equal.
        if (r == LevelRecord{}) continue;
        const std::string n = std::to_string(level);
        text += "level " + n + " best " + (r.bestMs ? std::to_string(*r.bestMs) : "-") + " intime " +
                std::to_string(r.inTime) + " late " + std::to_string(r.late) + " givenup " +
                std::to_string(r.givenUp) + " calm " + std::to_string(r.calmSolves) + "\n";
        if (!r.last.empty()) {
            text += "times " + n;
            for (const PlayedTime& t : r.last) {
                text += ' ';  // appended apart: GCC 12 warns falsely of " " + std::string at -O3
                text += std::to_string(t.ms);
                if (const char mark = originMark(t.origin); mark != 0) text += mark;
            }
            text += "\n";
        }
        if (r.daily) text += "today " + n + " " + dateText(r.daily->day) + " " + std::to_string(r.daily->ms) + "\n";
    }
    if (records.lastPuzzle) text += "code " + PuzzleCode(*records.lastPuzzle) + "\n";
    return text + std::string(LastLine) + "\n";
}

std::optional<Records> ReadRecordsText(std::string_view text) {
    // The line break is part of the comparison, so a longer first line that merely begins the same
    // way is refused.
    if (!text.starts_with(std::string(FirstLine) + "\n")) return std::nullopt;
    text.remove_prefix(FirstLine.size() + 1);
    // Filled line by line, and dropped whole if a later line fails, so the caller never gets
    // half-read records.
    Records records;
    std::array<std::array<bool, 3>, PuzzleLevels> seen{};
    bool codeSeen = false;
    for (;;) {
        const size_t end = text.find('\n');
        if (end == std::string_view::npos) return std::nullopt;  // cut off
        // Nothing may follow the end line: its line break has to be the last character of the
        // text.
        if (text.substr(0, end) == LastLine) return end + 1 == text.size() ? std::optional(records) : std::nullopt;
        if (!readLine(text.substr(0, end), records, seen, codeSeen)) return std::nullopt;
        text.remove_prefix(end + 1);
    }
}
