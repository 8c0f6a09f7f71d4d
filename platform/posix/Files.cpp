// POSIX file access shared by both backends. Writes never follow a link a
// stranger may have planted: new files are created exclusively and moved
// into place by rename; only the player's own links to the player's own
// files are saved through.
#include "platform/common/AbsolutePath.h"
#include "platform/common/DocumentUrl.h"
#include "platform/common/GameFiles.h"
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

// One write may take fewer bytes than asked, so the loop goes on from the count so far: if 4096 of
// 10000 bytes are taken, the next call starts at offset 4096 with 5904 left. An empty span
// succeeds without a call.
bool writeAll(int fd, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal came before any byte was written, so done still holds and the same range is
            // tried again.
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
        // The request shrinks to what is left of the limit: with maxBytes 5000 the first read asks
        // for 4096 bytes and, if it gets them, the second for 904.
        const ssize_t n = ::read(fd, chunk.data(), std::min(chunk.size(), maxBytes - bytes.size()));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
    }
    return bytes;
}

// Signal 0 delivers nothing and only tests whether the process exists. A refusal for lack of
// permission still proves that it does, so only ESRCH counts as gone.
bool stillRunning(int64_t pid) { return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH; }

// The file a save of path goes to: path itself, or, when path is this user's
// link (through a chain of this user's links) to a regular file of this user,
// that file. Another user's link, a link to anything else and one that leads
// nowhere are replaced, as a link planted in a shared folder must be.
std::string saveTarget(const std::string& path) {
    std::string at = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(at.c_str(), &info) != 0) return path;
        if (!S_ISLNK(info.st_mode)) return S_ISREG(info.st_mode) && info.st_uid == ::geteuid() ? at : path;
        if (info.st_uid != ::geteuid()) return path;
        std::array<char, PATH_MAX> buffer{};
        const ssize_t length = ::readlink(at.c_str(), buffer.data(), buffer.size());
        if (length <= 0 || static_cast<size_t>(length) >= buffer.size()) return path;
        const std::string target(buffer.data(), static_cast<size_t>(length));
        const std::string folder = folderOf(at);
        at = target.starts_with('/') || folder.empty() ? target : folder + "/" + target;
    }
    return path;
}

// Removes every regular file of this user in folder ("" for the current
// directory) whose name `ours` accepts. Every check is made on the entry itself inside
// the opened folder, never through a link, and unlinkat removes a name, not
// what it names.
void removeMatching(const std::string& folder, const std::function<bool(std::string_view)>& ours) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* listing = ::fdopendir(fd);
    if (listing == nullptr) {
        ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (!ours(entry->d_name)) continue;
        struct stat info {};
        if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
        ::unlinkat(fd, entry->d_name, 0);
    }
    ::closedir(listing);
}

// The fresh files of ended writers replaceFile left beside file.
void removeStaleBeside(const std::string& file) {
    const size_t slash = file.rfind('/');
    const std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    if (base.empty()) return;
    removeMatching(folderOf(file), [&base](std::string_view name) {
        const int64_t writer = detail::writerOf(name, base, std::numeric_limits<pid_t>::max());
        return writer >= 0 && !stillRunning(writer);
    });
}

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

std::optional<std::vector<uint8_t>> readFileStart(const std::string& path, size_t maxBytes) {
    // Non-blocking, so opening a FIFO without a writer returns at once; the
    // descriptor's own fstat then decides, so nothing can be swapped in
    // between a check and the open.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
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

bool writeNewFile(const std::string& path, std::span<const uint8_t> bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes);
    // close can report a write error that was held back until then, so its result decides success
    // too.
    const bool closed = ::close(fd) == 0;
    if (!(written && closed)) {
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

bool replaceFile(const std::string& path, std::span<const uint8_t> bytes) {
    const std::string target = saveTarget(path);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = detail::freshSibling(target, ::getpid(), attempt);
        if (!writeNewFile(temporary, bytes)) {
            if (errno == EEXIST) continue;
            return false;
        }
        if (::rename(temporary.c_str(), target.c_str()) == 0) return true;
        ::unlink(temporary.c_str());
        return false;
    }
    return false;
}

void removeStaleReplacements(const std::string& path) {
    const std::string target = saveTarget(path);
    removeStaleBeside(path);
    if (target != path) removeStaleBeside(target);
}

void removeOwnFiles(const std::string& folder, const std::function<bool(std::string_view)>& ours) {
    if (!folder.empty()) removeMatching(folder, ours);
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
    struct stat name {};
    if (::lstat(path.c_str(), &name) != 0) return false;
    if (S_ISDIR(name.st_mode)) return true;
    // The player's own link to the player's own folder is that folder.
    struct stat folder {};
    return S_ISLNK(name.st_mode) && name.st_uid == ::geteuid() && ::stat(path.c_str(), &folder) == 0 &&
           S_ISDIR(folder.st_mode) && folder.st_uid == ::geteuid();
}

bool removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

bool detail::isAbsolutePath(std::string_view path) { return path.starts_with('/'); }

detail::System detail::thisSystem() { return System::Posix; }

std::string detail::joinPath(const std::string& a, std::string_view b) {
    if (a.empty()) return std::string(b);
    return a.ends_with('/') ? a + std::string(b) : a + "/" + std::string(b);
}

std::string currentDirectory() {
    std::array<char, PATH_MAX> buffer{};
    // Fails when the path does not fit the buffer or the directory has been removed; the caller
    // then gets an empty string.
    if (::getcwd(buffer.data(), buffer.size()) == nullptr) return {};
    return buffer.data();
}

std::string fileUrl(const std::string& absolutePath) {
    std::string url = "file://";
    for (const char c : absolutePath) detail::appendUrlByte(url, c);
    return url;
}

}  // namespace plat
