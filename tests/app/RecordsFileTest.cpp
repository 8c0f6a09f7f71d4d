#include "app/RecordsFile.h"

#include "support/Fixture.h"
#include "support/PosixOnly.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

const std::string GoodText = "quilto records 1\nlevel 4 best 61000 intime 3 late 1 givenup 2 calm 0\n"
                             "times 4 70000 61000 65000r 80000\ncode 4-0000-001K\nend\n";

class RecordsFileTest : public HeadlessTest {
protected:
    fs::path folder() const { return home / ".local" / "share" / "quilto"; }
    fs::path file() const { return folder() / "records"; }
    void SetUp() override {
        HeadlessTest::SetUp();
        fs::create_directories(folder());
    }
    // Reads the file as the game does at start-up; returns what went to standard error.
    static std::string readAsAtStartUp() {
        testing::internal::CaptureStderr();
        ReadRecordsFile();
        return testing::internal::GetCapturedStderr();
    }
};

}  // namespace

TEST_F(RecordsFileTest, LivesInTheDataFolder) {
    // Compared as paths: the Windows build joins with its own separator.
    EXPECT_EQ(fs::path(RecordsFilePath()), file());
    plat::headless::setEnvironment("XDG_DATA_HOME", "/srv/data");
    EXPECT_EQ(fs::path(RecordsFilePath()), fs::path("/srv/data") / "quilto" / "records");
    plat::headless::setEnvironment("XDG_DATA_HOME", "relative/data");  // invalid by the base directory rules
    EXPECT_EQ(fs::path(RecordsFilePath()), file());
    plat::headless::unsetEnvironment("HOME");
    plat::headless::unsetEnvironment("XDG_DATA_HOME");
    EXPECT_EQ(RecordsFilePath(), "");
    EXPECT_FALSE(SaveRecordsFile());
}

TEST_F(RecordsFileTest, SavedRecordsReadBackAndAGoodFileStaysAsItIs) {
    EXPECT_EQ(readAsAtStartUp(), "");  // none yet: a quiet fresh start
    EXPECT_EQ(PlayerRecords, Records{});
    EXPECT_FALSE(fs::exists(file()));

    put(file(), GoodText);
    EXPECT_EQ(readAsAtStartUp(), "");
    EXPECT_EQ(PlayerRecords.of(4).bestMs, 61000);
    EXPECT_EQ(PlayerRecords.of(4).last.size(), 4u);
    EXPECT_EQ(contentOf(file()), GoodText);

    NoteFinishedPuzzle(PlayerRecords, {PuzzleId{4, 1}, PuzzleEnd::InTime, 50000}, {2027, 1, 3});
    fs::remove_all(folder());  // the folder is made again as needed
    ASSERT_TRUE(SaveRecordsFile());
    const Records saved = PlayerRecords;
    EXPECT_EQ(readAsAtStartUp(), "");
    EXPECT_EQ(PlayerRecords, saved);
    EXPECT_EQ(PlayerRecords.of(4).bestMs, 50000);
    EXPECT_EQ(contentOf(file()), RecordsText(saved));
}

// Whatever stands at the records' place and is not a good file of ours is
// renamed aside whole and the game starts afresh, saying so once.
TEST_F(RecordsFileTest, AnUnreadableFileIsKeptAsideAndFreshRecordsBegin) {
    struct Case {
        const char* what;
        std::function<bool()> plant;  // false when this system cannot
    };
    const fs::path elsewhere = home / "dotfiles-records";
    const Case cases[] = {
        {"damaged", [&] { put(file(), "quilto records 1\nlevel 4 best lots\nend\n"); return true; }},
        {"truncated", [&] { put(file(), GoodText.substr(0, GoodText.size() / 2)); return true; }},
        {"cut at a line's end", [&] { put(file(), GoodText.substr(0, GoodText.find("code"))); return true; }},
        {"huge", [&] { put(file(), "quilto records 1\n" + std::string(64 * 1024, 'x')); return true; }},
        {"foreign", [&] { put(file(), "\x89PNG\r\n\x1a\n"); return true; }},
        {"a later version", [&] { put(file(), "quilto records 2\nend\n"); return true; }},
        {"empty", [&] { put(file(), ""); return true; }},
        {"a folder", [&] { return fs::create_directory(file()); }},
        {"a link to a good file",
         [&] {
             if (!symlinksWork()) return false;
             put(elsewhere, GoodText);
             fs::create_symlink(elsewhere, file());
             return true;
         }},
        {"a FIFO", [&] { return makeFifo(file()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder());
        fs::create_directories(folder());
        if (skipRow(!c.plant(), c.what, "this system cannot make it")) continue;
        const auto kind = fs::symlink_status(file()).type();
        const std::string before = kind == fs::file_type::regular ? contentOf(file()) : "";

        PlayerRecords.of(1).inTime = 5;  // what was there before must not stay
        const std::string said = readAsAtStartUp();
        EXPECT_EQ(PlayerRecords, Records{});
        const fs::path aside = folder() / "records.damaged";
        EXPECT_FALSE(fs::exists(fs::symlink_status(file())));
        ASSERT_EQ(fs::symlink_status(aside).type(), kind);  // the thing itself, moved, not its target
        if (kind == fs::file_type::regular) {
            EXPECT_EQ(contentOf(aside), before);
        }
        EXPECT_NE(said.find(RecordsFilePath() + " "), std::string::npos) << said;
        EXPECT_NE(said.find(RecordsFilePath() + ".damaged "), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;

        // The fresh records are saved in their place; the next start reads them quietly.
        NoteFinishedPuzzle(PlayerRecords, {PuzzleId{2, 9}, PuzzleEnd::InTime, 4000}, {2027, 1, 3});
        ASSERT_TRUE(SaveRecordsFile());
        EXPECT_EQ(readAsAtStartUp(), "");
        EXPECT_EQ(PlayerRecords.of(2).bestMs, 4000);
        if (fs::exists(elsewhere)) {
            EXPECT_EQ(contentOf(elsewhere), GoodText);  // a link's target untouched
        }
        fs::remove(elsewhere);
    }
}

TEST_F(RecordsFileTest, AnEarlierFileKeptAsideIsNeverOverwritten) {
    put(folder() / "records.damaged", "first");
    put(folder() / "records.damaged-2", "second");
    put(file(), "third");
    EXPECT_NE(readAsAtStartUp(), "");
    EXPECT_EQ(contentOf(folder() / "records.damaged"), "first");
    EXPECT_EQ(contentOf(folder() / "records.damaged-2"), "second");
    EXPECT_EQ(contentOf(folder() / "records.damaged-3"), "third");
}

// Where an unreadable file cannot be moved aside, saving over it would lose it.
TEST_F(RecordsFileTest, AFileThatCannotBeMovedAsideIsNotSavedOver) {
    put(folder() / "records.damaged", "1");
    for (int32_t n = 2; n <= 100; ++n) put(folder() / ("records.damaged-" + std::to_string(n)), std::to_string(n));
    put(file(), "quilto records 1\ndamaged\n");
    const std::string said = readAsAtStartUp();
    EXPECT_NE(said.find(RecordsFilePath() + " "), std::string::npos) << said;
    EXPECT_EQ(said.find("records.damaged"), std::string::npos) << said;  // nothing was moved
    EXPECT_EQ(PlayerRecords, Records{});
    NoteFinishedPuzzle(PlayerRecords, {PuzzleId{2, 9}, PuzzleEnd::InTime, 4000}, {2027, 1, 3});
    EXPECT_FALSE(SaveRecordsFile());
    EXPECT_EQ(contentOf(file()), "quilto records 1\ndamaged\n");
    EXPECT_EQ(contentOf(folder() / "records.damaged-100"), "100");
}
