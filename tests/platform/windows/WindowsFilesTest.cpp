// The file layer on Windows, saving the settings the way the game does, onto
// whatever a stranger or the player may have put at the path.
#include "platform/platform.h"

#include "support/Fixture.h"
#include "support/PosixOnly.h"

#include <windows.h>
#include <winioctl.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Copies the characters as raw bytes and adds no terminator, so what is compared later is exactly
// the text given.
std::vector<uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Binary mode keeps line ends as they are on disk. A path that cannot be opened gives an empty
// string rather than an error.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Cuts an existing file to nothing before writing. The stream is a temporary, so the file is
// closed again before the caller's next step, and no open handle gets in the way of replacing it.
void put(const fs::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

// A mount point (junction) at `at`, an empty folder made here, to `target`.
bool makeJunction(const fs::path& at, const fs::path& target) {
    // This fails if the name is taken, so what becomes the junction is a folder made here. It has
    // to be empty, as Windows refuses to turn a filled folder into a mount point.
    if (!CreateDirectoryW(at.c_str(), nullptr)) return false;
    // Backup semantics are what lets CreateFileW open a folder at all. The reparse flag makes the
    // handle stand for the entry itself and not for something it leads to.
    const HANDLE folder = CreateFileW(at.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (folder == INVALID_HANDLE_VALUE) return false;
    // A mount point stores an absolute path in the NT form with this prefix, so a relative target
    // has to be made absolute first.
    const std::wstring substitute = L"\\??\\" + fs::absolute(target).wstring();
    // Laid out like the mount point form of the system's reparse data: an 8-byte header, four
    // WORDs, then the names. The members fall on their natural alignment, so no padding shifts
    // them.
    struct {
        DWORD tag = IO_REPARSE_TAG_MOUNT_POINT;
        WORD dataLength = 0;
        WORD reserved = 0;
        WORD substituteOffset = 0;
        WORD substituteLength = 0;
        WORD printOffset = 0;
        WORD printLength = 0;
        wchar_t names[1024] = {};
    } buffer;
    // The lengths in the buffer are in bytes, not characters, and leave out the terminator.
    const auto substituteBytes = static_cast<WORD>(substitute.size() * sizeof(wchar_t));
    std::memcpy(buffer.names, substitute.c_str(), substituteBytes);
    buffer.substituteLength = substituteBytes;
    // The printed name is left empty and starts behind the first name's terminator. The zeroed
    // array already supplies both terminators.
    buffer.printOffset = static_cast<WORD>(substituteBytes + sizeof(wchar_t));
    // Counts what follows the 8-byte header. A substitute of 10 characters takes 20 bytes, so
    // printOffset is 22, dataLength is 8 + 20 + 4 = 32, and the call below passes 40 bytes.
    buffer.dataLength = static_cast<WORD>(4 * sizeof(WORD) + substituteBytes + 2 * sizeof(wchar_t));
    DWORD returned = 0;
    const bool made = DeviceIoControl(folder, FSCTL_SET_REPARSE_POINT, &buffer, 8 + buffer.dataLength, nullptr, 0,
                                      &returned, nullptr) != FALSE;
    CloseHandle(folder);
    // Takes the plain folder away again when it could not be made a junction, so it is not left at
    // the path.
    if (!made) RemoveDirectoryW(at.c_str());
    return made;
}

// A symbolic link, and one the file layer sees as such (not a copy).
bool makeFileLink(const fs::path& at, const fs::path& target) {
    return CreateSymbolicLinkW(at.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != FALSE &&
           plat::pathKind(utf8Path(at)) == plat::PathKind::Other;
}

// Names in `folder` other than `keep`: a fresh file left behind shows here.
std::vector<std::string> othersIn(const fs::path& folder, const fs::path& keep) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename() != keep.filename()) names.push_back(utf8Path(entry.path().filename()));
    }
    return names;
}

class WindowsFilesTest : public HeadlessTest {};

// Each row prepares the settings path in its own way, saves once and then looks at both folders. A
// link to a file is itself replaced by a plain file, while a junction is refused and stays.
TEST_F(WindowsFilesTest, SavingReplacesOnlyAPlainFileAndNeverWritesThroughALink) {
    enum class Saved { Replaced, Refused };
    struct Case {
        const char* what;
        // Puts something at the settings path; false when this system cannot.
        std::function<bool(const fs::path& path, const fs::path& victim)> make;
        Saved saved;
        // Whether pathKind should report a plain file afterwards. The read-only row shows that
        // this is separate from the outcome: the save is refused, yet the old file is still there.
        bool isFileAfter;
    };
    const Case cases[] = {
        {"nothing there", [](auto&, auto&) { return true; }, Saved::Replaced, true},
        {"an earlier save", [](auto& path, auto&) { put(path, "old"); return true; }, Saved::Replaced, true},
        {"a read-only file",
         [](auto& path, auto&) {
             put(path, "old");
             return SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY) != FALSE;
         },
         Saved::Refused, true},
        {"a folder", [](auto& path, auto&) { return fs::create_directory(path); }, Saved::Refused, false},
        {"a junction to the victim's folder",
         [](auto& path, auto& victim) { return makeJunction(path, victim.parent_path()); }, Saved::Refused, false},
        {"a link to the victim", [](auto& path, auto& victim) { return makeFileLink(path, victim); },
         Saved::Replaced, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path folder = home / "profile";
        const fs::path elsewhere = home / "elsewhere";
        // Rows share the same two folders, so both are emptied first. Otherwise one row's
        // leftovers would be counted by othersIn in the next.
        fs::remove_all(folder);
        fs::remove_all(elsewhere);
        fs::create_directories(folder);
        fs::create_directories(elsewhere);
        const fs::path victim = elsewhere / "victim";
        put(victim, "the player's own file");
        const fs::path path = folder / ".Quilto.ini";
        if (skipRow(!c.make(path, victim), c.what, "this system cannot make it")) continue;
        // Needed for a refused save that leaves a file, where the old text must survive. For a
        // folder or junction it stays empty and is not looked at.
        const std::string before = fs::is_regular_file(path) ? contents(path) : "";

        const bool saved = plat::replaceFile(utf8Path(path), bytesOf("12345"));

        EXPECT_EQ(saved, c.saved == Saved::Replaced);
        EXPECT_EQ(contents(victim), "the player's own file");
        // A save that went through the junction would put a new file beside the victim without
        // touching the victim's text, so the folder is checked as well.
        EXPECT_EQ(othersIn(elsewhere, victim), std::vector<std::string>{});
        EXPECT_EQ(othersIn(folder, path), std::vector<std::string>{}) << "no fresh file left behind";
        EXPECT_EQ(plat::pathKind(utf8Path(path)) == plat::PathKind::File, c.isFileAfter);
        if (c.saved == Saved::Replaced) {
            EXPECT_EQ(contents(path), "12345");
        } else if (c.isFileAfter) {
            EXPECT_EQ(contents(path), before);
        }
        // Clears the read-only mark so that it cannot hinder the removal at the start of the next
        // row.
        SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
        RemoveDirectoryW(path.c_str());  // a junction goes as a folder, its target stays
    }
}

TEST_F(WindowsFilesTest, WhatIsAtAPathIsToldAndAnExistingNameIsNeverReused) {
    put(home / "file", "x");
    fs::create_directory(home / "folder");
    EXPECT_EQ(plat::pathKind(utf8Path(home / "file")), plat::PathKind::File);
    EXPECT_EQ(plat::pathKind(utf8Path(home / "folder")), plat::PathKind::Directory);
    EXPECT_EQ(plat::pathKind(utf8Path(home) + "/folder/"), plat::PathKind::Directory);  // either slash
    EXPECT_EQ(plat::pathKind(utf8Path(home / "missing")), plat::PathKind::None);
    // A folder gives no value at all, which keeps it apart from an empty file.
    EXPECT_FALSE(plat::readFileStart(utf8Path(home / "folder"), 16).has_value());
    EXPECT_FALSE(plat::writeNewFile(utf8Path(home / "file"), bytesOf("y"))) << "an existing name is never reused";
    EXPECT_EQ(contents(home / "file"), "x");
}

TEST_F(WindowsFilesTest, AJunctionCountsAsNeitherFileNorFolderAndIsNeverWrittenThrough) {
    fs::create_directory(home / "folder");
    if (!makeJunction(home / "junction", home / "folder")) GTEST_SKIP() << "this system cannot make junctions";
    // Had the junction been followed, the answer would be Directory, as its target is one.
    EXPECT_EQ(plat::pathKind(utf8Path(home / "junction")), plat::PathKind::Other);
    EXPECT_FALSE(plat::writeNewFile(utf8Path(home / "junction"), bytesOf("y")));
    EXPECT_TRUE(fs::is_empty(home / "folder"));
    RemoveDirectoryW((home / "junction").c_str());
}

// A profile folder named in letters outside ASCII and outside the system's
// code page: the game's UTF-8 names reach the disk as the same letters.
TEST_F(WindowsFilesTest, AProfilePathOutsideAsciiRoundTrips) {
    // The u8 literal makes the path from UTF-8 whatever the system's code page is.
    const fs::path profile = home / fs::path(u8"Jörg Ŝtraße 東京") / "AppData";
    const std::string settings = utf8Path(profile) + "/quilto/settings.conf";
    ASSERT_TRUE(plat::makeFolders(utf8Path(profile) + "/quilto"));
    ASSERT_TRUE(plat::replaceFile(settings, bytesOf("fullscreen=1\n")));
    // The second save meets the file left by the first, so both creating and replacing are tried
    // under this name.
    ASSERT_TRUE(plat::replaceFile(settings, bytesOf("fullscreen=0\n")));
    EXPECT_EQ(plat::readFile(settings), bytesOf("fullscreen=0\n"));
    // Read through the wide path, apart from the file layer. If that layer garbled the name alike
    // in writing and reading, the check above would still pass and this one would not.
    EXPECT_EQ(contents(profile / "quilto" / "settings.conf"), "fullscreen=0\n");
    EXPECT_EQ(plat::pathKind(utf8Path(profile / "quilto" / "settings.conf")), plat::PathKind::File);
}

}  // namespace
