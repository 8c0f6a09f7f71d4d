// POSIX file access shared by both backends. Writes never follow a link a
// stranger may have planted: new files are created exclusively and moved
// into place by rename.
#include "platform/common/AbsolutePath.h"
#include "platform/common/DocumentUrl.h"
#include "platform/common/ReplacementNames.h"
#include "platform/platform.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

bool writeAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Reads from fd until its end or maxBytes; nullopt on a read error.
std::optional<std::vector<uint8_t>> readUpTo(int fd, size_t maxBytes) {
    std::vector<uint8_t> bytes;
    std::array<uint8_t, 4096> chunk{};
    while (bytes.size() < maxBytes) {
        const ssize_t n = ::read(fd, chunk.data(), std::min(chunk.size(), maxBytes - bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
    }
    return bytes;
}

bool stillRunning(int64_t pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH; }

}  // namespace

PathKind pathKind(const std::string& path) {
    struct stat info {};
    if (path.empty() || ::lstat(path.c_str(), &info) != 0) return PathKind::None;
    if (S_ISREG(info.st_mode)) return PathKind::File;
    if (S_ISDIR(info.st_mode)) return PathKind::Directory;
    return PathKind::Other;
}

std::optional<std::vector<uint8_t>> readFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    auto bytes = readUpTo(fd, std::numeric_limits<size_t>::max());
    ::close(fd);
    return bytes;
}

namespace {

std::optional<std::vector<uint8_t>> readRegularStart(const std::string& path, size_t maxBytes, int flags) {
    // Non-blocking, so opening a FIFO without a writer returns at once; the
    // descriptor's own fstat then decides, so nothing can be swapped in
    // between a check and the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags);
    if (fd < 0) return std::nullopt;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    auto bytes = readUpTo(fd, maxBytes);
    ::close(fd);
    return bytes;
}

}  // namespace

std::optional<std::vector<uint8_t>> readFileStart(const std::string& path, size_t maxBytes) {
    return readRegularStart(path, maxBytes, 0);
}

std::optional<std::vector<uint8_t>> readFileStartNoLink(const std::string& path, size_t maxBytes) {
    return readRegularStart(path, maxBytes, O_NOFOLLOW);
}

bool writeNewFile(const std::string& path, std::span<const uint8_t> bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes);
    const bool closed = ::close(fd) == 0;
    if (!(written && closed)) {
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

bool replaceFile(const std::string& path, std::span<const uint8_t> bytes) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = detail::freshSibling(path, ::getpid(), attempt);
        if (!writeNewFile(temporary, bytes)) {
            if (errno == EEXIST) continue;
            return false;
        }
        if (::rename(temporary.c_str(), path.c_str()) == 0) return true;
        ::unlink(temporary.c_str());
        return false;
    }
    return false;
}

void removeStaleReplacements(const std::string& path) {
    const size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    if (base.empty()) return;
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* listing = ::fdopendir(fd);
    if (listing == nullptr) {
        ::close(fd);
        return;
    }
    // Every check is made on the entry itself inside the opened directory,
    // never through a link, and unlinkat removes a name, not what it names.
    while (const dirent* entry = ::readdir(listing)) {
        const int64_t writer = detail::writerOf(entry->d_name, base, std::numeric_limits<pid_t>::max());
        if (writer < 0 || stillRunning(writer)) continue;
        struct stat info {};
        if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
        ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(listing);
}

bool renameFile(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool makeFolders(const std::string& path) {
    if (path.empty()) return false;
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
        ::mkdir(path.substr(0, slash).c_str(), 0700);
    }
    ::mkdir(path.c_str(), 0700);
    return pathKind(path) == PathKind::Directory;
}

bool removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool detail::isAbsolutePath(std::string_view path) { return path.starts_with('/'); }

std::string currentDirectory() {
    std::array<char, PATH_MAX> buffer{};
    if (::getcwd(buffer.data(), buffer.size()) == nullptr) return {};
    return buffer.data();
}

std::string fileUrl(const std::string& absolutePath) {
    std::string url = "file://";
    for (const char c : absolutePath) detail::appendUrlByte(url, c);
    return url;
}

}  // namespace plat
