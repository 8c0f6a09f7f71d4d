// Saving one of the settings files, and telling the player when that fails:
// a full disk or a read-only home would otherwise lose the settings in
// silence. A line on standard error, once per file and run (the full-screen
// choice is saved at every change).
#pragma once

#include <cstdint>
#include <span>
#include <string>

// plat::replaceFile(path, bytes); on failure the line, the first time for path.
bool SaveSettingsBytes(const std::string& path, std::span<const uint8_t> bytes);
// The line for a file that could not be saved before it was written (its
// folder could not be made), the first time for path.
void ReportUnsavedSettings(const std::string& path);
