// Windows file access shared by both backends, through the wide API with
// UTF-8 paths turned into UTF-16. Writes never go through a link or junction
// a stranger may have planted: new files are created exclusively without
// following reparse points, and moved into place by a rename that replaces
// the name itself (a folder or junction there makes the save fail instead).
#include "platform/common/AbsolutePath.h"
#include "platform/common/DocumentUrl.h"
#include "platform/common/GameFiles.h"
#include "platform/common/ReplacementNames.h"
#include "platform/platform.h"
#include "platform/windows/WideText.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include <windows.h>
#include <aclapi.h>

namespace plat {
namespace {

struct HandleCloser {
    void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// With FILE_FLAG_OPEN_REPARSE_POINT a symbolic link or junction opens as
// itself, showing its reparse attribute instead of leading elsewhere.
Handle openForReading(const std::string& path, DWORD flags = 0) {
    const HANDLE handle = CreateFileW(windows::widePath(path).c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | flags, nullptr);
    return Handle(handle == INVALID_HANDLE_VALUE ? nullptr : handle);
}

std::optional<std::vector<uint8_t>> readUpTo(HANDLE file, size_t maxBytes) {
    std::vector<uint8_t> bytes;
    std::array<uint8_t, 4096> chunk{};
    while (bytes.size() < maxBytes) {
        DWORD got = 0;
        const auto wanted = static_cast<DWORD>(std::min(chunk.size(), maxBytes - bytes.size()));
        if (!ReadFile(file, chunk.data(), wanted, &got, nullptr)) return std::nullopt;
        if (got == 0) break;
        bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + got);
    }
    return bytes;
}

bool writeAll(HANDLE file, std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        DWORD written = 0;
        const auto chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - done, 1u << 20));
        if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
        done += written;
    }
    return true;
}

// A new file at path holding bytes, on disk before this returns when
// `durable`; on failure nothing stays behind and GetLastError tells why.
bool writeNew(const std::string& path, std::span<const uint8_t> bytes, bool durable) {
    const HANDLE handle = CreateFileW(windows::widePath(path).c_str(), GENERIC_WRITE | DELETE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    Handle file(handle);
    if (writeAll(handle, bytes) && (!durable || FlushFileBuffers(handle))) return true;
    const DWORD error = GetLastError();
    // Removed through the handle, so it is our file that goes whatever the name holds now.
    FILE_DISPOSITION_INFO gone{TRUE};
    SetFileInformationByHandle(handle, FileDispositionInfo, &gone, sizeof gone);
    file.reset();
    SetLastError(error);
    return false;
}

bool nameTaken() {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS;
}

bool stillRunning(int64_t pid) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    // Refused access means a process of someone else runs under that id.
    if (process == nullptr) return GetLastError() != ERROR_INVALID_PARAMETER;
    Handle held(process);
    DWORD code = 0;
    return !GetExitCodeProcess(process, &code) || code == STILL_ACTIVE;
}

// The user this process runs as owns the file at path.
bool ownedByMe(const std::wstring& path) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr,
                              nullptr, &descriptor) != ERROR_SUCCESS) {
        return false;
    }
    std::unique_ptr<void, decltype(&LocalFree)> heldDescriptor(descriptor, &LocalFree);
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return false;
    Handle heldToken(token);
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    std::vector<uint8_t> buffer(size);
    if (size == 0 || !GetTokenInformation(token, TokenUser, buffer.data(), size, &size)) return false;
    return EqualSid(owner, reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid) != FALSE;
}

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// Deletes every plain file of this user in folder (ending in a separator, or
// "" for the current one) whose name `ours` accepts.
void removeMatching(const std::string& folder, const std::function<bool(std::string_view)>& ours) {
    const std::string directory = folder.empty() ? std::string(".\\") : folder;
    WIN32_FIND_DATAW entry{};
    const HANDLE listing = FindFirstFileExW(windows::widePath(directory + "*").c_str(), FindExInfoBasic, &entry,
                                            FindExSearchNameMatch, nullptr, 0);
    if (listing == INVALID_HANDLE_VALUE) return;
    constexpr DWORD NotPlain = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE;
    do {
        const std::string name = windows::utf8Text(entry.cFileName);
        if ((entry.dwFileAttributes & NotPlain) != 0 || !ours(name)) continue;
        const std::wstring full = windows::widePath(directory + name);
        // The attributes are the listing's own, of the name, not of a link's target.
        if (ownedByMe(full)) DeleteFileW(full.c_str());
    } while (FindNextFileW(listing, &entry));
    FindClose(listing);
}

}  // namespace

PathKind pathKind(const std::string& path) {
    if (path.empty()) return PathKind::None;
    const DWORD attributes = GetFileAttributesW(windows::widePath(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) return PathKind::None;
    if ((attributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DEVICE)) != 0) return PathKind::Other;
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return PathKind::Directory;
    return PathKind::File;
}

std::optional<std::vector<uint8_t>> readFile(const std::string& path) {
    const Handle file = openForReading(path);
    if (!file) return std::nullopt;
    return readUpTo(file.get(), std::numeric_limits<size_t>::max());
}

namespace {

// A folder does not open without backup semantics; a pipe or device that did
// open is told apart by the handle itself, never read; nor is a file whose
// attributes meet `refused`.
std::optional<std::vector<uint8_t>> readDiskFileStart(const std::string& path, size_t maxBytes, DWORD flags,
                                                      DWORD refused) {
    const Handle file = openForReading(path, flags);
    if (!file || GetFileType(file.get()) != FILE_TYPE_DISK) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file.get(), &info) || (info.dwFileAttributes & refused) != 0) return std::nullopt;
    return readUpTo(file.get(), maxBytes);
}

}  // namespace

std::optional<std::vector<uint8_t>> readFileStart(const std::string& path, size_t maxBytes) {
    return readDiskFileStart(path, maxBytes, 0, FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::vector<uint8_t>> readFileStartNoLink(const std::string& path, size_t maxBytes) {
    return readDiskFileStart(path, maxBytes, FILE_FLAG_OPEN_REPARSE_POINT,
                             FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT);
}

bool writeNewFile(const std::string& path, std::span<const uint8_t> bytes) { return writeNew(path, bytes, false); }

bool replaceFile(const std::string& path, std::span<const uint8_t> bytes) {
    // The player marked it not to be changed; Windows refuses to replace it
    // too, though Wine would.
    const DWORD attributes = GetFileAttributesW(windows::widePath(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) return false;
    for (int32_t attempt = 0; attempt < 100; ++attempt) {
        const std::string temporary = detail::freshSibling(path, GetCurrentProcessId(), attempt);
        if (!writeNew(temporary, bytes, true)) {
            if (nameTaken()) continue;
            return false;
        }
        // Unlike rename() here, this replaces a file already there (never a
        // folder or a junction), and a link by itself.
        if (MoveFileExW(windows::widePath(temporary).c_str(), windows::widePath(path).c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return true;
        }
        DeleteFileW(windows::widePath(temporary).c_str());
        return false;
    }
    return false;
}

void removeStaleReplacements(const std::string& path) {
    const auto slash = std::find_if(path.rbegin(), path.rend(), isSeparator);
    const size_t split = slash == path.rend() ? 0 : static_cast<size_t>(path.rend() - slash);
    const std::string base = path.substr(split);
    if (base.empty()) return;
    removeMatching(path.substr(0, split), [&base](std::string_view name) {
        const int64_t writer = detail::writerOf(name, base, std::numeric_limits<DWORD>::max());
        return writer >= 0 && !stillRunning(writer);
    });
}

void removeOwnFiles(const std::string& folder, const std::function<bool(std::string_view)>& ours) {
    if (folder.empty()) return;
    removeMatching(isSeparator(folder.back()) ? folder : folder + "\\", ours);
}

bool renameFile(const std::string& from, const std::string& to) {
    return MoveFileExW(windows::widePath(from).c_str(), windows::widePath(to).c_str(), MOVEFILE_REPLACE_EXISTING) != 0;
}

bool makeFolders(const std::string& path) {
    if (path.empty()) return false;
    // "C:\", "\\server\share\" and a leading "\" are there or not; never made.
    size_t from = 1;
    if (path.size() >= 2 && path[1] == ':') from = 3;
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        from = path.find_first_of("/\\", 2);
        from = from == std::string::npos ? path.size() : path.find_first_of("/\\", from + 1);
    }
    for (size_t at = from; at < path.size(); ++at) {
        if (isSeparator(path[at])) CreateDirectoryW(windows::widePath(path.substr(0, at)).c_str(), nullptr);
    }
    CreateDirectoryW(windows::widePath(path).c_str(), nullptr);
    return pathKind(path) == PathKind::Directory;
}

bool removeFile(const std::string& path) { return DeleteFileW(windows::widePath(path).c_str()) != 0; }

std::string folderOf(const std::string& path) {
    const auto slash = std::find_if(path.rbegin(), path.rend(), isSeparator);
    if (slash == path.rend()) return {};
    const size_t at = static_cast<size_t>(path.rend() - slash) - 1;
    // "C:\" and "\" keep their separator: without it they name another folder.
    if (at == 0 || (at == 2 && path[1] == ':')) return path.substr(0, at + 1);
    return path.substr(0, at);
}

detail::System detail::thisSystem() { return System::Windows; }

std::string detail::joinPath(const std::string& a, std::string_view b) {
    if (a.empty()) return std::string(b);
    return isSeparator(a.back()) ? a + std::string(b) : a + "\\" + std::string(b);
}

bool detail::isAbsolutePath(std::string_view path) {
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) return true;
    const bool letter = path.size() >= 3 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
    return letter && path[1] == ':' && isSeparator(path[2]);
}

std::string currentDirectory() {
    const DWORD size = GetCurrentDirectoryW(0, nullptr);
    if (size == 0) return {};
    std::wstring buffer(size, L'\0');
    const DWORD length = GetCurrentDirectoryW(size, buffer.data());
    if (length == 0 || length >= size) return {};
    buffer.resize(length);
    return windows::utf8Text(buffer);
}

std::string fileUrl(const std::string& absolutePath) {
    // file:///C:/folder/file, with the drive's ':' kept as it is.
    std::string url = "file://";
    const bool drive = absolutePath.size() >= 2 && absolutePath[1] == ':';
    if (drive) url += '/';
    for (size_t at = 0; at < absolutePath.size(); ++at) {
        if (drive && at == 1) {
            url += ':';
        } else {
            detail::appendUrlByte(url, absolutePath[at] == '\\' ? '/' : absolutePath[at]);
        }
    }
    return url;
}

}  // namespace plat
