#include "app/SettingsSave.h"

#include "app/Edition.h"
#include "app/Globals.h"
#include "platform/platform.h"

#include <cstdio>

void ReportUnsavedSettings(const std::string& path) {
    if (!UnsavedReported.insert(path).second) return;
    const std::string_view line =
        // Translators: a line on standard error; keep "Quilto: " at its start. %s is the
        // settings file's full path.
        GameLanguage.translated("standard error", "Quilto: the settings could not be saved to %s\n");
    std::fputs(WithValue(line, path).c_str(), stderr);
}

bool SaveSettingsBytes(const std::string& path, std::span<const uint8_t> bytes) {
    if (plat::replaceFile(path, bytes)) return true;
    ReportUnsavedSettings(path);
    return false;
}
