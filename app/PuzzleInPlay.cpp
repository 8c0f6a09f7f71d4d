/*
 * Keeps the puzzle on the field, the one waiting and the level to go back to, and passes an ended
 * puzzle on to the records. A build uses up NextPuzzle if there is one and sets BrickTotalCount to
 * one above the puzzle's level. The player's own number waits in LevelBeforeReplay until
 * LeaveReplayedLevel puts it back or a restart drops it.
 */
#include "app/PuzzleInPlay.h"

#include "app/Globals.h"
#include "app/RecordsFile.h"
#include "puzzle/Generator.h"

PuzzleInPlay CurrentPuzzle;
std::optional<PuzzleInPlay> NextPuzzle;
int32_t LevelBeforeReplay = 0;
std::optional<SolveShown> LastSolve;

void RecordFinishedPuzzle() {
    LastSolve.reset();
    FinishedPuzzle finished{.id = CurrentPuzzle.id,
                            .end = Won == 2 ? PuzzleEnd::GivenUp : TimeLen >= 1.0f ? PuzzleEnd::Late : PuzzleEnd::InTime,
                            .ms = plat::msBetween(GuessTime, plat::clockMs()),
                            .calm = CalmPlay == 1,
                            .origin = CurrentPuzzle.origin};
    const bool newBest = NoteFinishedPuzzle(PlayerRecords, finished, plat::todayUtc());
    if (finished.end == PuzzleEnd::InTime && !finished.calm) LastSolve = SolveShown{finished.ms, newBest};
    SaveRecordsFile();
}

void LeaveReplayedLevel() {
    if (LevelBeforeReplay != 0) BrickTotalCount = LevelBeforeReplay;
    LevelBeforeReplay = 0;
}

void BuildNextPuzzle() {
    if (NextPuzzle) {
        // Saved only while none is held, so two waiting puzzles in a row still lead back to the
        // player's own level, not to the first one's.
        if (LevelBeforeReplay == 0) LevelBeforeReplay = BrickTotalCount;
        CurrentPuzzle = *NextPuzzle;
        NextPuzzle.reset();
    } else {
        CurrentPuzzle = {{BrickTotalCount - 1, ClockSeed() & PuzzleSeedMask}, PuzzleOrigin::Fresh};
    }
    BrickTotalCount = CurrentPuzzle.id.level + 1;
    BuildBrickCombination(CurrentPuzzle.id.seed);
}

void RestartAtFirstLevel() {
    BrickTotalCount = FirstLevel;
    LevelBeforeReplay = 0;
    NextPuzzle.reset();
}

void PlayNext(const PuzzleInPlay& puzzle) {
    NextPuzzle = puzzle;
    BuildNextPuzzle();
}

void ResetPuzzleInPlay() {
    CurrentPuzzle = {};
    NextPuzzle.reset();
    LevelBeforeReplay = 0;
    LastSolve.reset();
    PlayerRecords = Records{};
}
