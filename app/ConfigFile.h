// Our own settings beside the five-byte file, which keeps its format: a few
// "key=value" lines at $XDG_CONFIG_HOME/quilto/settings.conf
// (~/.config/quilto/ when the variable is unset or not an absolute path).
#pragma once

#include <string>

// The path for the environment in force; empty without any home.
std::string ConfigFilePath();
// FullScreenWanted from the file; a missing, foreign or damaged file leaves it 0.
void ReadConfigFile();
// Writes the settings at once, replacing the file whole; silent on failure.
void SaveConfigFile();
