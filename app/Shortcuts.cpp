/*
 * Translates this frame's key presses into title icon numbers, so that callers can treat a key
 * like a click on the bar. Presses are taken in order and the first one valid on the given screen
 * wins; later ones in that frame go unanswered.
 */
#include "app/Shortcuts.h"

#include "app/Edition.h"
#include "app/Globals.h"
#include "input/TAction.h"

namespace {

// These must match the cases in PerformIcon, which receives them.
constexpr int32_t RestartIcon = 0, MusicIcon = 1, SoundIcon = 2, SizeIcon = 3, HelpIcon = 4;

// The icon a press stands for; -1 for none. + and − each go one way only,
// as the size icon flips between the two sizes.
int32_t iconOf(const plat::KeyPress& press) {
    const bool plain = !press.control && !press.alt;
    switch (press.key) {
        case plat::key::F1: return HelpIcon;
        case plat::key::M: return plain ? MusicIcon : -1;
        case plat::key::S: return plain ? SoundIcon : -1;
        case plat::key::N: return press.control && !press.alt ? RestartIcon : -1;
        case plat::key::Plus:
        case plat::key::KeypadAdd: return BigSize == 0 ? SizeIcon : -1;
        case plat::key::Minus:
        case plat::key::KeypadSubtract: return BigSize == 1 ? SizeIcon : -1;
        default: return -1;
    }
}

}  // namespace

int32_t ShortcutIcon(ShortcutScreen screen) {
    for (const auto& press : Action->Presses) {
        // Without this, holding M would switch the music on and off for as long as the key
        // repeats.
        if (press.repeat) continue;
        if (press.key == plat::key::Q && press.control && !press.alt) {
            const Edition& edition = CurrentEdition();
            if (plat::askYesNo(edition.quitQuestion, edition.yes, edition.no)) plat::endProgram();
            continue;
        }
        const int32_t icon = iconOf(press);
        if (icon < 0) continue;
        // Passes on to the next press instead of giving up, so Ctrl+N followed by M in one frame
        // still switches the music.
        if (screen == ShortcutScreen::Puzzle && (icon == RestartIcon || icon == SizeIcon)) continue;
        return icon;
    }
    return -1;
}
