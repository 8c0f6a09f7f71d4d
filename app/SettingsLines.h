// The lines of settings.conf as they stand: the game reads the keys it owns
// and sets them in place, and every other line (a key of another version, a
// comment, a line it cannot read) goes back into the file unchanged.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class SettingsLines {
public:
    // Lines end at '\n'; a '\r' before it belongs to the line and is ignored
    // in values, so a file edited on Windows reads the same.
    static SettingsLines parse(std::string_view text);

    // The value of the first "key=value" line of key, or none.
    std::optional<std::string_view> value(std::string_view key) const;
    // That line's value set to value (the line is added at the end when there
    // is none); later lines of the same key are dropped, as only the first counts.
    void set(std::string_view key, std::string_view value);
    // Every line followed by '\n'.
    std::string text() const;

private:
    std::vector<std::string> lines_;
};
