// The settings file: five raw bytes at ini_file_name (music, sounds, window
// size, level, butterfly picture).
#pragma once

// Reads the file into the five globals; whatever is missing or out of range
// keeps its value, and so does everything when the path is no regular file.
// A flag byte other than 0 and 1 reads as 0 (off), as the game treats it.
void ReadIniFile();
// Stops the music and writes the five globals, saying so on standard error
// when that fails. Registered as an end hook.
void SaveIniFile();
// Writes the five globals when they differ from what was last read or
// written, so that a game that never ends the orderly way (a closed web
// page, a crash, a machine switched off) keeps its settings. Once a frame.
void KeepSettingsSaved();
