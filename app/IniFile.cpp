#include "app/IniFile.h"

#include "app/Globals.h"
#include "app/SettingsSave.h"

#include <array>

namespace {

using Settings = std::array<uint8_t, 5>;

Settings currentSettings() {
    return {MusicOn, SoundOn, BigSize, static_cast<uint8_t>(BrickTotalCount & 0xFF), BflyNr};
}

// What the file holds as far as the game knows; a write that failed counts
// too, or a read-only home would be written to again every frame.
Settings stored{};

void writeSettings() {
    stored = currentSettings();
    // A fresh file renamed over the old one: a crash or a full disk leaves
    // the previous settings whole instead of a truncated file.
    SaveSettingsBytes(ini_file_name, stored);
}

}  // namespace

void ReadIniFile() {
    // Five bytes at most: the path may name anything, /dev/zero included.
    const auto bytes = plat::readFileStart(ini_file_name, 5);
    stored = currentSettings();  // no file yet: only a change writes one before the end
    if (!bytes) return;
    const auto& b = *bytes;
    // The game never writes fewer than five bytes; a shorter file is damaged
    // and keeps the initial value of every field it lacks.
    // Only 1 turns music, sounds or the bigger window on wherever the game
    // acts on them; any other byte is off, so the icons show what plays.
    if (b.size() > 0) MusicOn = b[0] == 1 ? 1 : 0;
    if (b.size() > 1) SoundOn = b[1] == 1 ? 1 : 0;
    if (b.size() > 2) BigSize = b[2] == 1 ? 1 : 0;
    // A level outside 2..10 would index missing level titles and ask the
    // generator for a shape it cannot build.
    if (b.size() > 3 && b[3] >= 2 && b[3] <= 10) BrickTotalCount = b[3];
    if (b.size() > 4 && b[4] <= 12) BflyNr = b[4];
    stored = currentSettings();
}

void SaveIniFile() {
    if (MusicOn == 1) plat::stopPlayback(MusicChannel);
    if (ini_file_name.empty()) return;  // no home folder: the game plays without saving
    writeSettings();
}

void KeepSettingsSaved() {
    if (ini_file_name.empty() || currentSettings() == stored) return;
    writeSettings();
}
