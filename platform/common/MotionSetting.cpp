/*
 * Decides whether GNOME's animations are switched off, from text gsettings printed or from a
 * keyfile on disk. Both paths compare a trimmed value with the exact word false, so a missing,
 * empty or differently spelled value counts as animations on.
 */
#include "platform/common/MotionSetting.h"

#include "platform/platform.h"

namespace plat::detail {

namespace {

std::string_view trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

bool animationsOffInAnswer(std::string_view answer) { return trimmed(answer) == "false"; }

bool animationsOffInKeyfile(std::string_view keyfile) {
    bool inGroup = false;
    size_t start = 0;
    while (start < keyfile.size()) {
        size_t end = keyfile.find('\n', start);
        if (end == std::string_view::npos) end = keyfile.size();
        const std::string_view line = trimmed(keyfile.substr(start, end - start));
        // Lands past the end when the last line has no newline, which ends the loop.
        start = end + 1;
        if (line.starts_with('[')) {
            inGroup = line == "[org/gnome/desktop/interface]";
            continue;
        }
        const size_t equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos) continue;
        // The first enable-animations in the group decides; a later duplicate is not looked at.
        if (trimmed(line.substr(0, equals)) == "enable-animations")
            return trimmed(line.substr(equals + 1)) == "false";
    }
    return false;
}

bool keyfileSaysAnimationsOff(const std::string& configFolder) {
    if (configFolder.empty()) return false;
    // A key beyond the first 64 KiB is not seen.
    const auto bytes = readFileStart(configFolder + "/glib-2.0/settings/keyfile", 64 * 1024);
    return bytes && animationsOffInKeyfile({reinterpret_cast<const char*>(bytes->data()), bytes->size()});
}

}  // namespace plat::detail
