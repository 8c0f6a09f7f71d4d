#include "platform/common/GameFiles.h"

#include <array>

namespace plat {
namespace {

// The folder the file lives under, the names below it, and how texts name the
// whole on each system.
struct Row {
    std::string (*folder)();
    std::array<std::string_view, 2> names;  // "" for an unused level
    std::string_view posix;
    std::string_view windows;
};

Row rowOf(GameFile file) {
    switch (file) {
        case GameFile::Settings:
            return {homeFolder, {".Quilto.ini", ""}, "~/.Quilto.ini", "%USERPROFILE%\\.Quilto.ini"};
        case GameFile::Config:
            return {configFolder, {"quilto", "settings.conf"}, "~/.config/quilto/settings.conf",
                    "%APPDATA%\\quilto\\settings.conf"};
    }
    return {};
}

}  // namespace

std::string gameFilePath(GameFile file) {
    const Row row = rowOf(file);
    std::string path = row.folder();
    // Not "/.Quilto.ini": the root directory is nobody's settings home.
    if (path.empty()) return {};
    for (const std::string_view name : row.names)
        if (!name.empty()) path = detail::joinPath(path, name);
    return path;
}

std::string_view gameFileShown(GameFile file) { return detail::shownPath(file, detail::thisSystem()); }

std::string_view detail::shownPath(GameFile file, System system) {
    const Row row = rowOf(file);
    return system == System::Windows ? row.windows : row.posix;
}

}  // namespace plat
