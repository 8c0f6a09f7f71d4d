// The keys for the icons of the title's bar: F1 help, M music, S sounds,
// + and − the window's size, Ctrl+N start again at the first level, and
// Ctrl+Q quit, with the question that Escape asks on the title.
// On the title and the solution display every one works; in a puzzle only
// those that leave it undisturbed (help, music, sounds, quit).
#pragma once

#include <cstdint>

enum class ShortcutScreen : uint8_t { Title, Solution, Puzzle };

// The icon (numbered as PerformIcon numbers them) that this frame's key
// presses ask for on `screen`, or -1. Ctrl+Q asks its question here and
// ends the program on yes.
int32_t ShortcutIcon(ShortcutScreen screen);
