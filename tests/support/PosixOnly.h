// Fixtures only a POSIX system can put on disk (and links, which Windows
// makes only with a privilege). A test, or a row of a test's table, that
// needs one is skipped elsewhere and says why.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <system_error>

// Another user's files are made by giving ours away (the name itself, a
// link not followed), which only root can; tests skip such rows elsewhere.
#ifdef _WIN32
inline constexpr bool PosixSystem = false;
inline bool makeFifo(const std::filesystem::path&) { return false; }
inline bool canGiveAway() { return false; }
inline bool giveAway(const std::filesystem::path&) { return false; }
#else
#include <sys/stat.h>
#include <unistd.h>
inline constexpr bool PosixSystem = true;
inline bool makeFifo(const std::filesystem::path& path) { return ::mkfifo(path.c_str(), 0600) == 0; }
inline bool canGiveAway() { return ::geteuid() == 0; }
inline bool giveAway(const std::filesystem::path& path) { return ::lchown(path.c_str(), 65534, 65534) == 0; }
#endif
inline constexpr const char* NotRoot = "only root can make another user's files";

// While one lives, no file grows past `bytes`, as on a full disk: a longer
// write fails (EFBIG, with SIGXFSZ ignored) where a smaller one succeeds.
// Windows has no such limit: `works` is false there.
#ifdef _WIN32
struct FileSizeLimit {
    explicit FileSizeLimit(uint64_t) {}
    static constexpr bool works = false;
};
#else
#include <csignal>
#include <sys/resource.h>
struct FileSizeLimit {
    explicit FileSizeLimit(uint64_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &before);
        signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, signal);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    static constexpr bool works = true;
    rlimit before{};
    void (*signal)(int) = nullptr;
};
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
