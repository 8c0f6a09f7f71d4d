// Where each of the game's own files lives, as a folder the backend finds
// and the names under it, and how texts for each system name the place.
// The seam's gameFilePath/gameFileShown apply these rows to this system;
// a tool that writes texts for another system (the Windows README on Linux)
// asks shownPath for that system's forms.
#pragma once

#include "platform/platform.h"

#include <string_view>

namespace plat::detail {

enum class System : uint8_t { Posix, Windows };

// The system this program is built for.
System thisSystem();

// The file's place as texts name it on `system` ("~/.Quilto.ini",
// "%APPDATA%\quilto\settings.conf").
std::string_view shownPath(GameFile file, System system);

// a joined to b with this system's separator (b alone when a is empty).
std::string joinPath(const std::string& a, std::string_view b);

}  // namespace plat::detail
