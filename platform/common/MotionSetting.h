// GNOME's wish for less motion as its two stores spell it.
#pragma once

#include <string>
#include <string_view>

namespace plat::detail {
// gsettings' answer to "get org.gnome.desktop.interface enable-animations".
bool animationsOffInAnswer(std::string_view answer);
// The GSettings keyfile (glib-2.0/settings/keyfile): enable-animations=false
// in the group [org/gnome/desktop/interface].
bool animationsOffInKeyfile(std::string_view keyfile);
// The keyfile below the folder for programs' settings says so.
bool keyfileSaysAnimationsOff(const std::string& configFolder);
}  // namespace plat::detail
