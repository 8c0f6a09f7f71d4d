// Our own settings beside the five-byte file, which keeps its format: a few
// "key=value" lines at plat::GameFile::Config (quilto/settings.conf in the
// system's folder for programs' settings).
#pragma once

#include <string>

// The path for the environment in force; empty without any settings folder.
std::string ConfigFilePath();
// FullScreenWanted and the options (OptionKeys.h) from the file; what is
// missing or damaged takes its default, also without any settings folder.
void ReadConfigFile();
// Writes the settings at once, replacing the file whole but keeping every line
// that is not ours; a failure is said once on standard error.
void SaveConfigFile();
