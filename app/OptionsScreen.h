// The options screen, opened from the title's bar (its icon, O, the pad's
// Start): seven rows (piece marks, colours, calm play, music volume, sounds
// volume, motion, language) and the way back. Every change is in force and
// saved at once. Mouse: a click on a row steps it on, on its left arrow back;
// keys and pad: Up/Down or Tab/Shift+Tab choose a row, Left/Right step it,
// Enter or Space steps it on (on the way back: leaves), Escape (B) leaves.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum OptionRow : int32_t {
    MarksRow, ColoursRow, CalmRow, MusicVolumeRow, SoundsVolumeRow, MotionRow, LanguageRow,
    BackRow,  // the way back to the title, after the seven
    OptionRowCount
};

// Runs the screen until the player leaves it; the caller's screen goes on.
void OptionsScreen();
// Row `row` one step on (by 1) or back (by -1): the two-word rows flip, the
// volumes move by a step within 0 to 100, the language goes round the list.
// The change is applied and saved.
void StepOption(int32_t row, int32_t by);
// The languages the language row goes through: "system", then ShippedLanguages().
const std::vector<std::string>& LanguageChoices();
