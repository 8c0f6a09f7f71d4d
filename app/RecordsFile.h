// The player's records on disk: "quilto/records" in the system's folder for
// programs' data (plat::dataFolder: ~/.local/share or XDG_DATA_HOME on POSIX
// systems, the roaming application data on Windows), in the format of
// Records.h. Read once at start-up, saved whole after every puzzle.
#pragma once

#include "app/Records.h"

#include <string>

extern Records PlayerRecords;

// The path for the environment in force; empty without any data folder.
std::string RecordsFilePath();
// PlayerRecords from the file. A file that is damaged, not ours, too big, or
// not a plain file (a link is never read through) is renamed aside, never
// deleted; the records start afresh and one line on standard error says so.
// No file at all is a fresh start without a word. A file that cannot be moved
// aside (every aside name taken, the folder read-only) is said too, and then
// left alone: nothing is saved over it.
void ReadRecordsFile();
// Writes PlayerRecords, replacing the file whole; false when nothing was saved.
bool SaveRecordsFile();
// The name a file at path is kept under when it is put aside: path + ".damaged",
// or with "-2", "-3"… up to "-100" after it where that is taken; empty when
// every one is taken, and then the file stays where it is.
std::string AsideName(const std::string& path);
