// Fixtures only a POSIX system can put on disk. A test, or a row of a test's
// table, that needs one is skipped on Windows and says why.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#ifdef _WIN32
inline constexpr bool PosixSystem = false;
inline bool makeFifo(const std::filesystem::path&) { return false; }
#else
#include <sys/stat.h>
inline constexpr bool PosixSystem = true;
inline bool makeFifo(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0600) == 0; }
#endif

// True (after saying so on the test's output) when the row `what` cannot be
// built here.
inline bool skipPosixOnlyRow(bool posixOnly, const char* what, const char* reason) {
    if (!posixOnly || PosixSystem) return false;
    std::cout << "[  SKIPPED ROW ] " << what << ": " << reason << '\n';
    return true;
}
