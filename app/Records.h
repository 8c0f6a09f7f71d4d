// The player's records of every level, and their text form.
//
// The file is UTF-8 text of lines ending in "\n". The first line is
// "quilto records 1"; any other first line is a file of another kind or
// version. Then, in any order, at most one of each:
//   level N best MS|- intime A late B givenup C calm D
//   times N MS[r|d] ...        the last times, oldest first, at most 20;
//                              r: played from a code, d: today's puzzle
//   today N YYYY-MM-DD MS      the best time of today's puzzle of level N that day
//   code CODE                  the code of the last puzzle played
// and last the line "end", so a file cut short anywhere reads as damaged.
// N is the level, 1 to 9; times are milliseconds. A level without lines has
// no records yet. Anything else makes the file damaged.
#pragma once

#include "platform/platform.h"
#include "puzzle/PuzzleId.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr size_t LastTimesKept = 20;
// Longer than any puzzle is played; a longer time in a file is damage.
inline constexpr int32_t LongestTimeMs = 24 * 60 * 60 * 1000;

enum class PuzzleEnd : uint8_t { InTime, Late, GivenUp };
enum class PuzzleOrigin : uint8_t { Fresh, Replayed, Daily };

struct PlayedTime {
    int32_t ms = 0;
    PuzzleOrigin origin = PuzzleOrigin::Fresh;
    bool operator==(const PlayedTime&) const = default;
};

struct DailyTime {
    plat::CalendarDay day;
    int32_t ms = 0;
    bool operator==(const DailyTime&) const = default;
};

struct LevelRecord {
    std::optional<int32_t> bestMs;  // solved in time, calm play aside
    int32_t inTime = 0;
    int32_t late = 0;
    int32_t givenUp = 0;
    int32_t calmSolves = 0;        // never times: calm play has no limit
    std::vector<PlayedTime> last;  // solves outside calm play, oldest first
    std::optional<DailyTime> daily;
    bool operator==(const LevelRecord&) const = default;
};

struct Records {
    std::array<LevelRecord, PuzzleLevels> levels;
    std::optional<PuzzleId> lastPuzzle;
    bool operator==(const Records&) const = default;

    LevelRecord& of(int32_t level) { return levels[static_cast<size_t>(level - 1)]; }
    const LevelRecord& of(int32_t level) const { return levels[static_cast<size_t>(level - 1)]; }
};

struct FinishedPuzzle {
    PuzzleId id;
    PuzzleEnd end = PuzzleEnd::InTime;
    int32_t ms = 0;
    bool calm = false;
    PuzzleOrigin origin = PuzzleOrigin::Fresh;
};

// Counts the puzzle into its level; true when its time is a new best.
bool NoteFinishedPuzzle(Records& records, const FinishedPuzzle& puzzle, plat::CalendarDay today);
// Today's time of the level's puzzle of the day, if it was solved today.
std::optional<int32_t> DailyTimeOn(const Records& records, int32_t level, plat::CalendarDay today);

std::string RecordsText(const Records& records);
// nullopt for a text of another kind, another version or damaged.
std::optional<Records> ReadRecordsText(std::string_view text);
