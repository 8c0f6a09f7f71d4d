/*
 * Keeps a settings text as a list of raw lines, so that changing one key leaves the others as they
 * were. parse splits the text, value and set find their line through valueOf, and text joins the
 * lines again.
 */
#include "app/SettingsLines.h"

#include <algorithm>

namespace {

// The line's value when it is "key=…", else none.
std::optional<std::string_view> valueOf(std::string_view line, std::string_view key) {
    // The '=' must follow the key directly, so "Big" does not match "BigSize=1". The size is
    // compared before the index is used.
    if (!line.starts_with(key) || line.size() == key.size() || line[key.size()] != '=') return std::nullopt;
    std::string_view value = line.substr(key.size() + 1);
    if (value.ends_with('\r')) value.remove_suffix(1);
    return value;
}

}  // namespace

SettingsLines SettingsLines::parse(std::string_view text) {
    SettingsLines lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.lines_.emplace_back(text.substr(start, end - start));
        // For a last line without '\n', end is the text's size, so start passes it and the loop
        // stops.
        start = end + 1;
    }
    return lines;
}

// The view points into lines_, so it must not be used after a set.
std::optional<std::string_view> SettingsLines::value(std::string_view key) const {
    for (const std::string& line : lines_)
        if (const auto v = valueOf(line, key)) return v;
    return std::nullopt;
}

void SettingsLines::set(std::string_view key, std::string_view value) {
    // Copied before lines_ changes, so value may itself be a view returned by value().
    const std::string line = std::string(key) + "=" + std::string(value);
    const auto first = std::find_if(lines_.begin(), lines_.end(), [&](const std::string& l) { return valueOf(l, key).has_value(); });
    if (first == lines_.end()) {
        lines_.push_back(line);
        return;
    }
    *first = line;
    const auto later = std::remove_if(first + 1, lines_.end(),
                                      [&](const std::string& l) { return valueOf(l, key).has_value(); });
    lines_.erase(later, lines_.end());
}

std::string SettingsLines::text() const {
    std::string out;
    for (const std::string& line : lines_) out.append(line).push_back('\n');
    return out;
}
