/*
 * Turns this frame's key presses into at most one icon of the bar, passing over repeats of a held
 * key.
 */
#include "app/Shortcuts.h"

#include "app/Globals.h"
#include "input/TAction.h"

int32_t ShortcutIcon(ShortcutScreen screen) {
    const auto& icons = IconBar();
    for (const auto& press : Action->Presses) {
        if (press.repeat) continue;
        for (int32_t i = 0; i < IconCount; ++i) {
            const IconEntry& icon = icons[static_cast<size_t>(i)];
            if (!icon.isKey(press)) continue;
            if (icon.keyAsksFirst) {
                AskToQuit();
                break;
            }
            // Leaves only the icon loop, so a later press in the same frame can still choose an
            // icon.
            if (screen == ShortcutScreen::Puzzle && !icon.inPuzzle) break;
            return i;
        }
    }
    return -1;
}
