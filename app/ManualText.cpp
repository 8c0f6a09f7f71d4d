/*
 * Copies the manual in one forward pass: text between marks goes over unchanged, a paragraph
 * marked for the given system loses only its attribute, and one marked otherwise is skipped. `at`
 * is the first character not yet dealt with, so the append after the loop brings the rest.
 */
#include "app/ManualText.h"

std::string ManualForSystem(std::string_view html, plat::SystemFamily system) {
    constexpr std::string_view mark = "<p data-system=\"";
    constexpr std::string_view end = "</p>";
    const std::string_view mine = system == plat::SystemFamily::Windows ? "windows" : "posix";
    std::string out;
    out.reserve(html.size());
    size_t at = 0;
    for (size_t found; (found = html.find(mark, at)) != std::string_view::npos;) {
        out.append(html.substr(at, found - at));
        const size_t nameStart = found + mark.size();
        const size_t nameEnd = html.find('"', nameStart);
        // A missing closing quote hands its npos on, so the one test below covers both failures.
        const size_t close = nameEnd == std::string_view::npos ? nameEnd : html.find(end, nameEnd);
        if (close == std::string_view::npos) {  // not our mark after all: left as it is
            at = found;
            break;
        }
        const size_t after = close + end.size();
        if (html.substr(nameStart, nameEnd - nameStart) == mine) {
            out += "<p";
            // Starts just past the closing quote, so the rest of the opening tag, the text and the
            // end tag come along.
            out.append(html.substr(nameEnd + 1, after - nameEnd - 1));
            at = after;
        } else {
            // The other system's paragraph goes with its line end.
            at = after < html.size() && html[after] == '\n' ? after + 1 : after;
        }
    }
    out.append(html.substr(at));
    return out;
}
