// Which puzzle is on the field, which comes next, and how the one that just
// ended goes into the records. A puzzle from a code or today's puzzle is
// played at its own level and gives the player's level back afterwards.
#pragma once

#include "app/Records.h"
#include "puzzle/PuzzleId.h"

#include <cstdint>
#include <optional>

struct PuzzleInPlay {
    PuzzleId id;
    PuzzleOrigin origin = PuzzleOrigin::Fresh;
    bool operator==(const PuzzleInPlay&) const = default;
};

// What the title shows after a solve in time, until the next puzzle starts.
struct SolveShown {
    int32_t ms = 0;
    bool newBest = false;
};

extern PuzzleInPlay CurrentPuzzle;
extern std::optional<PuzzleInPlay> NextPuzzle;  // set by a code or today's puzzle
extern int32_t LevelBeforeReplay;                // BrickTotalCount to go back to; 0 for none
extern std::optional<SolveShown> LastSolve;

// Counts the puzzle that just ended (Won, TimeLen, the clock since GuessTime
// and CalmPlay tell how) and saves the records; sets LastSolve.
void RecordFinishedPuzzle();
// The player's own level back after a puzzle played at another's.
void LeaveReplayedLevel();
// Builds NextPuzzle when one is waiting (at its level), else a fresh puzzle
// of the current level, and makes it CurrentPuzzle.
void BuildNextPuzzle();
// Level 1 from now on, whatever puzzle is in play or waiting.
void RestartAtFirstLevel();
// Takes id as the next puzzle and builds it at once, for the title to show its level.
void PlayNext(const PuzzleInPlay& puzzle);
void ResetPuzzleInPlay();
