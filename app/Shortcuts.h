// The keys for the icons of the title's bar, as the icon table (IconBar.h)
// names them. On the title and the solution display every one works; in a
// puzzle only those that leave it undisturbed.
#pragma once

#include "app/IconBar.h"

#include <cstdint>

// The icon (an IconIndex) that this frame's key presses ask for on `screen`,
// or -1. A key that asks first (Ctrl+Q) asks here and ends the program on yes.
int32_t ShortcutIcon(ShortcutScreen screen);
