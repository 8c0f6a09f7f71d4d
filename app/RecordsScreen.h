// The records screen, opened by its icon or R on the title: every level's best time
// against its limit, its counts and its last times as a small trend; today's
// puzzle of the chosen level and the code of the last puzzle played.
// Up and Down choose the level, Enter takes today's puzzle of it as the next
// puzzle, Ctrl+C copies the last puzzle's code; Escape, R or a click go back.
#pragma once

#include "puzzle/PuzzleId.h"

#include <cstdint>

// Returns to the title. The level chosen first is the player's own.
void RecordsScreen();
// Today's puzzle of a level, for the UTC date in force.
PuzzleId TodaysPuzzle(int32_t level);
// The level's time limit in ms, as the generator sets it.
int32_t LevelLimitMs(int32_t level);
