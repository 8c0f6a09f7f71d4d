// Exporting the built-in manual and opening it with the system's default
// application. When the system cannot open it, a box tells the player the
// manual's full path; the game then goes on.
//
// Shared temporary directories let other users plant links under names the
// game writes to, so every file made here is new, uniquely named and created
// without following links; the manual reaches its fixed name by a rename,
// which replaces a planted link instead of writing through it.
#pragma once

#include <functional>
#include <string>

// A fresh, hard-to-guess suffix for each new file name (random by default;
// tests pass their own to plant files at the names the export will use).
using UniqueSuffix = std::function<std::string()>;
std::string randomSuffix();

// The first of the system's temporary folders (plat::temporaryFolders: $TMPDIR,
// /tmp, /var/tmp, $HOME on POSIX systems) and the current directory that
// is a directory without "~" in its name and in which a new file could just
// be created; always ending in "/" or "\", or "" when none qualifies.
std::string getTempDir(const UniqueSuffix& suffix = randomSuffix);

// The help icon's action: the manual of the game's language written to the
// first of getTempDir()'s folders that takes it whole, under its own name
// ("Quilto-Referenz.html", "Quilto-Reference.html"), and opened there, or the
// uniquely named copy opened when the rename is refused. A folder where the
// write fails (a full disk) passes to the next; when none is left a box says
// so and nothing is opened. The copies earlier exports left in the folder
// are removed first.
void ExportHelp(const UniqueSuffix& suffix = randomSuffix);
