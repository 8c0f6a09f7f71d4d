#include "app/ConfigFile.h"

#include "app/Globals.h"
#include "app/SettingsSave.h"
#include "platform/platform.h"

#include <string_view>

namespace {

constexpr size_t MostBytes = 256;  // far more than the game writes; the path may name /dev/zero
constexpr std::string_view FullScreenKey = "fullscreen=";

// Every line "key=value" in printable ASCII: anything else is not ours.
bool wellFormed(std::string_view text) {
    for (const char c : text)
        if (c != '\n' && (c < 0x20 || c > 0x7e)) return false;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        if (line.empty() || line.find('=') == std::string_view::npos || line.front() == '=') return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::string ConfigFilePath() { return plat::gameFilePath(plat::GameFile::Config); }

void ReadConfigFile() {
    const std::string path = ConfigFilePath();
    if (path.empty()) return;
    const auto bytes = plat::readFileStart(path, MostBytes);
    if (!bytes || bytes->size() >= MostBytes) return;
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (!wellFormed(text)) return;
    for (size_t at = text.find(FullScreenKey); at != std::string_view::npos; at = text.find(FullScreenKey, at + 1)) {
        if (at != 0 && text[at - 1] != '\n') continue;
        const std::string_view value = text.substr(at + FullScreenKey.size(), 2);
        if (value == "1\n" || value == "1") FullScreenWanted = 1;
        if (value == "0\n" || value == "0") FullScreenWanted = 0;
    }
}

void SaveConfigFile() {
    const std::string path = ConfigFilePath();
    if (path.empty()) return;
    if (!plat::makeFolders(plat::folderOf(path))) {
        ReportUnsavedSettings(path);
        return;
    }
    const std::string text = std::string(FullScreenKey) + (FullScreenWanted == 1 ? "1\n" : "0\n");
    SaveSettingsBytes(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}
