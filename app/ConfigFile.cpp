#include "app/ConfigFile.h"

#include "app/Globals.h"
#include "app/OptionKeys.h"
#include "app/SettingsLines.h"
#include "app/SettingsSave.h"
#include "platform/platform.h"

#include <string_view>

namespace {

// Far more than the game and a player's own lines need; the path may name /dev/zero.
constexpr size_t MostBytes = 64 * 1024;
constexpr std::string_view FullScreenKey = "fullscreen";

// The file's lines; none when it is missing, too large or not text.
SettingsLines fileLines(const std::string& path) {
    const auto bytes = plat::readFileStart(path, MostBytes);
    if (!bytes || bytes->size() >= MostBytes) return {};
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    if (text.find('\0') != std::string_view::npos) return {};
    return SettingsLines::parse(text);
}

}  // namespace

std::string ConfigFilePath() { return plat::gameFilePath(plat::GameFile::Config); }

void ReadConfigFile() {
    const std::string path = ConfigFilePath();
    const SettingsLines lines = path.empty() ? SettingsLines{} : fileLines(path);
    FullScreenWanted = lines.value(FullScreenKey) == "1" ? 1 : 0;
    ReadOptions(lines);
}

void SaveConfigFile() {
    const std::string path = ConfigFilePath();
    if (path.empty()) return;
    if (!plat::makeFolders(plat::folderOf(path))) {
        ReportUnsavedSettings(path);
        return;
    }
    // Read again, so lines the player added while the game ran are kept too.
    SettingsLines lines = fileLines(path);
    lines.set(FullScreenKey, FullScreenWanted == 1 ? "1" : "0");
    WriteOptions(lines);
    const std::string text = lines.text();
    SaveSettingsBytes(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}
