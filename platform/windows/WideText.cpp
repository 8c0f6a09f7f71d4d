/*
 * Converts text between UTF-8 and UTF-16 in two calls each way, one to measure and one to fill a
 * string of exactly that length, and answers empty, malformed or over-long input with an empty
 * string.
 */
#include "platform/windows/WideText.h"

#include <algorithm>
#include <climits>

#include <windows.h>

namespace plat::windows {

std::wstring wideText(std::string_view utf8) {
    if (utf8.empty() || utf8.size() > INT_MAX) return {};
    // Fits an int because anything past INT_MAX was turned away above.
    const int size = static_cast<int>(utf8.size());
    // The size is passed explicitly, so the view needs no terminator and the measured length
    // counts none.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string utf8Text(std::wstring_view wide) {
    if (wide.empty() || wide.size() > INT_MAX) return {};
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0) return {};
    std::string utf8(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

std::wstring widePath(std::string_view utf8) {
    std::wstring wide = wideText(utf8);
    std::ranges::replace(wide, L'/', L'\\');
    return wide;
}

}  // namespace plat::windows
