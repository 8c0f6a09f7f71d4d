// POSIX file access shared by both backends. Writes never follow a link a
// stranger may have planted: new files are created exclusively and moved
// into place by rename.
#include "platform/platform.h"

#include <array>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plat {
namespace {

// write may accept only part of the data, so the loop continues from the bytes already taken. A
// call interrupted by a signal is repeated; any other error ends it.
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

// A name beside `path` that no other file has: path + ".tmp" + a counter.
std::string freshSibling(const std::string& path, int attempt) {
    // The process id keeps two running programs apart, and the attempt number lets the caller move
    // on when a name is taken.
    return path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
}

}  // namespace

PathKind pathKind(const std::string& path) {
    struct stat info {};
    // lstat doesn't follow links, so a symbolic link counts as Other even when it points to a
    // regular file.
    if (path.empty() || ::lstat(path.c_str(), &info) != 0) return PathKind::None;
    if (S_ISREG(info.st_mode)) return PathKind::File;
    if (S_ISDIR(info.st_mode)) return PathKind::Directory;
    return PathKind::Other;
}

std::optional<std::vector<uint8_t>> readFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::vector<uint8_t> bytes;
    std::array<uint8_t, 4096> chunk{};
    for (;;) {
        const ssize_t n = ::read(fd, chunk.data(), chunk.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        // A read may return fewer bytes than the chunk holds, so only the first n are appended;
        // just a result of 0 means the end.
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + n);
    }
    ::close(fd);
    return bytes;
}

bool writeNewFile(const std::string& path, std::span<const uint8_t> bytes) {
    // O_EXCL makes the open fail with EEXIST if anything already has this name, including a
    // dangling link.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = writeAll(fd, bytes);
    // close can report a write error that write itself didn't, so its result counts too. On either
    // failure the partial file is removed.
    const bool closed = ::close(fd) == 0;
    if (!(written && closed)) {
        ::unlink(path.c_str());
        return false;
    }
    return true;
}

bool replaceFile(const std::string& path, std::span<const uint8_t> bytes) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = freshSibling(path, attempt);
        if (!writeNewFile(temporary, bytes)) {
            // Only a taken name is worth another attempt; other errors would not be cured by a new
            // one.
            if (errno == EEXIST) continue;
            return false;
        }
        // The temporary lies in the target's own directory, so the rename stays within one
        // directory and swaps the complete file in at once. Readers see the old content or the
        // new, never a half-written file.
        if (::rename(temporary.c_str(), path.c_str()) == 0) return true;
        ::unlink(temporary.c_str());
        return false;
    }
    return false;
}

bool renameFile(const std::string& from, const std::string& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

bool removeFile(const std::string& path) { return ::unlink(path.c_str()) == 0; }

std::string currentDirectory() {
    std::array<char, PATH_MAX> buffer{};
    if (::getcwd(buffer.data(), buffer.size()) == nullptr) return {};
    return buffer.data();
}

std::string fileUrl(const std::string& absolutePath) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const char c : absolutePath) {
        const auto b = static_cast<unsigned char>(c);
        const bool plain = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') ||
                           (b >= '0' && b <= '9') || b == '-' || b == '.' || b == '_' ||
                           b == '~' || b == '/';
        if (plain) {
            url += c;
        } else {
            url += '%';
            url += hex[b >> 4];
            url += hex[b & 15];
        }
    }
    return url;
}

}  // namespace plat
