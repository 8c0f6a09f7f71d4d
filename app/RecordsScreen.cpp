/*
 * Shows the table of all levels with the chosen level's puzzle of the day beneath it, and runs
 * until the player leaves. Each pass draws and presents the frame first and handles input after
 * it, so a new choice shows from the next frame on. The chosen level lives only in RecordsScreen,
 * while the times come from PlayerRecords. Enter hands today's puzzle to PlayNext before leaving;
 * the other ways out change no puzzle.
 */
#include "app/RecordsScreen.h"

#include "app/CodeKeys.h"
#include "app/FrameStep.h"
#include "app/Globals.h"
#include "app/PuzzleInPlay.h"
#include "app/RecordsDrawing.h"
#include "app/RecordsFile.h"
#include "app/ScreenFrame.h"
#include "input/TAction.h"
#include "puzzle/Generator.h"

#include <algorithm>

namespace {

// The table's rows and columns at scale 1.
constexpr float RowTop = 150.0f;
// Nine rows from 150 put the last one's top at 646 and its end at 708, just above the foot's first
// line at 714.
constexpr float RowHeight = 62.0f;
constexpr float BarLeft = 250.0f;
constexpr float BarWidth = 220.0f;
constexpr float CountsLeft = 486.0f;
constexpr float TrendLeft = 724.0f;
// Twenty bars, the most that are kept, reach from 724 to 724 + 19 * 11 + 8 = 941.
constexpr float TrendStep = 11.0f;
constexpr float TrendHeight = 40.0f;

float scaled(float v) { return v * GlobalScale; }

// The rectangle grows under the zoom, its corner does not.
void fill(float x, float y, float w, float h) {
    plat::useZoom(GlobalScale, GlobalScale);
    plat::fillRect(scaled(x), scaled(y), w, h);
}

// The best time's bar over the whole limit, gold on a dim track.
void drawBestBar(const LevelRecord& record, int32_t level, float y) {
    plat::useColour(255, 255, 255);
    plat::useOpacity(0.18f);
    fill(BarLeft, y + 18.0f, BarWidth, 16.0f);
    if (record.bestMs) {
        // A best of a quarter of the limit fills 55 of the 220. The lower bound keeps a very short
        // time visible as a sliver.
        const float share = std::clamp(static_cast<float>(*record.bestMs) / static_cast<float>(LevelLimitMs(level)), 0.02f, 1.0f);
        plat::useColour(255, 204, 40);
        plat::useOpacity(0.9f);
        fill(BarLeft, y + 18.0f, BarWidth * share, 16.0f);
    }
}

// Each of the last times a thin bar standing on the row's foot, its height
// its share of the limit: green in time, red late.
void drawTrend(const LevelRecord& record, int32_t level, float y) {
    const auto limit = static_cast<float>(LevelLimitMs(level));
    for (size_t i = 0; i < record.last.size(); ++i) {
        const float share = std::min(1.0f, static_cast<float>(record.last[i].ms) / limit);
        // A PlayedTime does not hold how the puzzle ended, so lateness is worked out again from
        // the level's limit.
        const bool late = static_cast<float>(record.last[i].ms) >= limit;
        plat::useColour(late ? 230 : 90, late ? 60 : 220, late ? 50 : 90);
        plat::useOpacity(0.9f);
        const float h = std::max(2.0f, TrendHeight * share);
        // Subtracting h makes the bar grow upwards: at half the limit h is 20, so it runs from y +
        // 28 down to y + 48, where every bar ends.
        fill(TrendLeft + static_cast<float>(i) * TrendStep, y + 8.0f + TrendHeight - h, TrendStep - 3.0f, h);
    }
}

void drawRow(int32_t level, bool chosen) {
    const LevelRecord& record = PlayerRecords.of(level);
    const float y = RowTop + static_cast<float>(level - 1) * RowHeight;
    if (chosen) {
        plat::useColour(255, 255, 255);
        plat::useOpacity(0.12f);
        // Drawn before the row's text and bars so that it lies behind them.
        fill(20.0f, y, 920.0f, RowHeight - 4.0f);
    }
    plat::useOpacity(1.0f);
    plat::useColour(255, 255, 255);
    DrawGlyphs(std::to_string(level), 30.0f, y + 4.0f, 0.9f);
    DrawGlyphs(record.bestMs ? TimeText(*record.bestMs) : "-", 80.0f, y + 6.0f, 0.9f);
    // In time, late, given up and calm, in that order, as in "12/3/1/0".
    const std::string counts = std::to_string(record.inTime) + "/" + std::to_string(record.late) + "/" +
                               std::to_string(record.givenUp) + "/" + std::to_string(record.calmSolves);
    DrawGlyphs(counts, CountsLeft, y + 8.0f, 0.8f);
    drawBestBar(record, level, y);
    drawTrend(record, level, y);
    // The bars leave their own colour and opacity set; without this the next row or the foot would
    // be tinted.
    plat::useOpacity(1.0f);
    plat::useColour(255, 255, 255);
}

void drawFoot(int32_t chosen) {
    const PuzzleId today = TodaysPuzzle(chosen);
    DrawWord(RecordsWord::TodaysPuzzle, 10.0f, 720.0f, 0.8f);
    DrawGlyphs(PuzzleCode(today), 270.0f, 714.0f);
    // Empty when the chosen level's puzzle was not solved today, or only in calm play, which keeps
    // no times.
    if (const auto ms = DailyTimeOn(PlayerRecords, chosen, plat::todayUtc())) DrawGlyphs(TimeText(*ms), 500.0f, 714.0f);
    DrawWord(RecordsWord::PlayIt, 680.0f, 720.0f, 0.8f);
    DrawWord(RecordsWord::LastPuzzle, 10.0f, 790.0f, 0.8f);
    // Without a last puzzle the offer to copy is left out as well, matching the check before
    // CopyCodeKey in the frame.
    if (PlayerRecords.lastPuzzle) {
        DrawGlyphs(PuzzleCode(*PlayerRecords.lastPuzzle), 270.0f, 784.0f);
        DrawWord(RecordsWord::CopyCode, 560.0f, 790.0f, 0.8f);
    }
}

// Looks through this frame's presses, not at held keys, and passes over those made with Control or
// Alt.
bool pressed(int32_t key) {
    return std::any_of(Action->Presses.begin(), Action->Presses.end(),
                       [&](const plat::KeyPress& p) { return p.key == key && !p.control && !p.alt; });
}

}  // namespace

// TimeLimitMs takes the number BrickTotalCount holds, which is one above the level.
int32_t LevelLimitMs(int32_t level) { return TimeLimitMs(level + 1); }

// The seed comes from the UTC date and the level, so the puzzle changes at midnight UTC wherever
// the player is.
PuzzleId TodaysPuzzle(int32_t level) {
    const plat::CalendarDay day = plat::todayUtc();
    return {level, DailySeed(day.year, day.month, day.day, level)};
}

void RecordsScreen() {
    // Starts on the level being played. The clamp keeps it a valid row, as it is used to index the
    // records and the puzzles.
    int32_t chosen = std::clamp(BrickTotalCount - 1, 1, PuzzleLevels);
    bool pressSeen = false;  // a click is a press and release on this screen
    const auto frame = [&]() -> FrameEnd {
        DrawBackground();
        DrawTimeBar(PlayRampColour(TimeLen));
        plat::useColour(255, 255, 255);
        DrawWord(RecordsWord::Records, 330.0f, 24.0f);
        DrawWord(RecordsWord::BestTime, 40.0f, 100.0f, 0.7f);
        DrawWord(RecordsWord::Solved, 440.0f, 100.0f, 0.7f);
        DrawWord(RecordsWord::LastTimes, 690.0f, 100.0f, 0.7f);
        for (int32_t level = 1; level <= PuzzleLevels; ++level) drawRow(level, level == chosen);
        drawFoot(chosen);
        plat::presentFrame();

        if (pressed(plat::key::Up)) chosen = std::max(1, chosen - 1);
        if (pressed(plat::key::Down)) chosen = std::min(PuzzleLevels, chosen + 1);
        if (PlayerRecords.lastPuzzle) CopyCodeKey(*PlayerRecords.lastPuzzle);
        const bool down = plat::pointerButtonHeld(1);
        // Uses pressSeen from earlier frames, so it turns true on the first frame with the button
        // up after one with it held. Updating pressSeen must stay below this.
        const bool clicked = pressSeen && !down;
        pressSeen = pressSeen || down;
        if (Action->Enter == 1) {
            // Waits for the key to come up, so that the same press is not still held when the
            // screen is left.
            WaitUntilReleased({plat::key::Enter});
            // Builds the puzzle at once and moves BrickTotalCount to its level; the player's own
            // level is kept aside for later.
            PlayNext({TodaysPuzzle(chosen), PuzzleOrigin::Daily});
            return {.leave = true};
        }
        if (Action->Escape == 1 || pressed(plat::key::R) || clicked) {
            WaitUntilReleased({plat::key::Escape, plat::key::R});
            return {.leave = true};
        }
        return {};
    };
    while (FrameStep(frame)) {
    }
}
