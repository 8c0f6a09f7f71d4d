// Fixtures only a POSIX system can put on disk (and links, which Windows
// makes only with a privilege). A test, or a row of a test's table, that
// needs one is skipped elsewhere and says why.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <system_error>

#ifdef _WIN32
inline constexpr bool PosixSystem = false;
inline bool makeFifo(const std::filesystem::path&) { return false; }
#else
#include <sys/stat.h>
inline constexpr bool PosixSystem = true;
inline bool makeFifo(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0600) == 0; }
#endif

// Whether this system lets the test make symbolic links (Windows only with
// a privilege, Wine 8 not at all).
inline bool symlinksWork() {
    static const bool works = [] {
        const auto dir = std::filesystem::temp_directory_path();
        const auto link = dir / ("quilto-link-probe-" + std::to_string(std::random_device{}()));
        std::error_code error, ignored;
        std::filesystem::create_symlink(dir, link, error);
        std::filesystem::remove(link, ignored);
        return !error;
    }();
    return works;
}
inline constexpr const char* NoSymlinks = "this system cannot make symbolic links";

// True (after saying so on the test's output) when the row `what` cannot be
// built here.
inline bool skipRow(bool cannot, const char* what, const char* reason) {
    if (!cannot) return false;
    std::cout << "[  SKIPPED ROW ] " << what << ": " << reason << '\n';
    return true;
}
