/*
 * Looks for Ctrl+C and Ctrl+V among the key presses in Action, so Action must be set and updated
 * first, and carries puzzle codes between the clipboard and the next puzzle.
 */
#include "app/CodeKeys.h"

#include "app/Edition.h"
#include "app/Globals.h"
#include "app/PuzzleCodeText.h"
#include "app/PuzzleInPlay.h"
#include "input/TAction.h"

#include <algorithm>

namespace {

// Alt must be up because AltGr can arrive as Ctrl+Alt, and repeats are left out so that holding
// the keys acts once.
bool pressed(int32_t key) {
    return std::any_of(Action->Presses.begin(), Action->Presses.end(), [key](const plat::KeyPress& p) {
        return p.key == key && p.control && !p.alt && !p.repeat;
    });
}

}  // namespace

void CopyCodeKey(const PuzzleId& id) {
    if (pressed(plat::key::C)) plat::copyToClipboard(PuzzleCode(id));
}

bool PasteCodeKey() {
    if (!pressed(plat::key::V)) return false;
    const CodeReading reading = ReadPuzzleCode(plat::clipboardText());
    if (!reading.id) {
        // Translators: the title of the box that refuses a pasted puzzle code.
        plat::tellPlayer(GameLanguage.translated("puzzle code", "Puzzle code"), CodeProblemText(reading, GameLanguage),
                         CurrentEdition().ok);
        return false;
    }
    PlayNext({*reading.id, PuzzleOrigin::Replayed});
    return true;
}
