// settings.conf in a test's fake home, as the game finds it there without
// XDG_CONFIG_HOME.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

inline std::filesystem::path SettingsConfIn(const std::filesystem::path& home) {
    return home / ".config/quilto/settings.conf";
}

inline void WriteSettingsConf(const std::filesystem::path& home, const std::string& text) {
    std::filesystem::create_directories(SettingsConfIn(home).parent_path());
    std::ofstream(SettingsConfIn(home), std::ios::binary) << text;
}

// Empty when there is none.
inline std::string SettingsConfText(const std::filesystem::path& home) {
    std::ifstream in(SettingsConfIn(home), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
