// UTF-8, the game's text, to and from UTF-16, the wide Windows API's.
#pragma once

#include <string>
#include <string_view>

namespace plat::windows {
// Empty for text that is not valid UTF-8 (or not valid UTF-16 the other way).
std::wstring wideText(std::string_view utf8);
std::string utf8Text(std::wstring_view wide);
// A path for the wide API: as wideText, with every '/' a '\'.
std::wstring widePath(std::string_view utf8);
}  // namespace plat::windows
