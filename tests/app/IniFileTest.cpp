#include "app/IniFile.h"

#include "support/Fixture.h"
#include "support/PosixOnly.h"


#include <fstream>
#include <iterator>

namespace {

struct Stored {
    uint8_t music, sound, big;
    int32_t level;
    uint8_t butterfly;
    bool operator==(const Stored&) const = default;
};

Stored globalsNow() { return {MusicOn, SoundOn, BigSize, BrickTotalCount, BflyNr}; }

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

class IniFileTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        ini_file_name = (home / ".Quilto.ini").string();
        BflyNr = 7;  // the draw start-up made before reading
    }
};

TEST_F(IniFileTest, ReadsWhatItCanAndWritesFiveBytesBack) {
    // What the settings path is: nothing, a file of bytes, a link to such a
    // file, or something that is no file to read (whose initial values stay).
    enum class Path { Missing, File, LinkToFile, LinkToDevZero, Fifo, Directory };
    struct Case {
        const char* what;
        Path path;
        std::vector<uint8_t> bytes;
        Stored read;
    };
    const Stored initial{1, 1, 1, 2, 7};
    const Case cases[] = {
        {"missing", Path::Missing, {}, initial},
        {"empty", Path::File, {}, initial},
        {"3 bytes", Path::File, {0, 0, 0}, {0, 0, 0, 2, 7}},
        {"4 bytes", Path::File, {0, 1, 0, 6}, {0, 1, 0, 6, 7}},
        {"5 bytes", Path::File, {1, 0, 1, 9, 12}, {1, 0, 1, 9, 12}},
        {"6 bytes", Path::File, {0, 0, 1, 10, 3, 99}, {0, 0, 1, 10, 3}},
        {"odd flags", Path::File, {2, 255, 7, 4, 0}, {2, 255, 7, 4, 0}},
        {"level 0", Path::File, {1, 1, 1, 0, 5}, {1, 1, 1, 2, 5}},
        {"level 1", Path::File, {1, 1, 1, 1, 5}, {1, 1, 1, 2, 5}},
        {"level 11", Path::File, {1, 1, 1, 11, 5}, {1, 1, 1, 2, 5}},
        {"level 255", Path::File, {1, 1, 1, 255, 5}, {1, 1, 1, 2, 5}},
        {"picture 13", Path::File, {1, 1, 1, 3, 13}, {1, 1, 1, 3, 7}},
        {"picture 200", Path::File, {1, 1, 1, 3, 200}, {1, 1, 1, 3, 7}},
        {"link to a file", Path::LinkToFile, {0, 0, 0, 5, 1}, {0, 0, 0, 5, 1}},
        {"link to /dev/zero", Path::LinkToDevZero, {}, initial},
        {"FIFO without a writer", Path::Fifo, {}, initial},
        {"directory", Path::Directory, {}, initial},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool posixOnly = c.path == Path::Fifo || c.path == Path::LinkToDevZero;
        if (skipRow(!PosixSystem && posixOnly, c.what, "Windows has no FIFOs and no /dev/zero")) continue;
        if (skipRow(c.path == Path::LinkToFile && !symlinksWork(), c.what, NoSymlinks)) continue;
        resetGlobals();
        ini_file_name = (home / ".Quilto.ini").string();
        BflyNr = 7;
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        switch (c.path) {
            case Path::Missing: break;
            case Path::File: writeBytes(ini_file_name, c.bytes); break;
            case Path::LinkToFile:
                writeBytes((home / "elsewhere").string(), c.bytes);
                std::filesystem::create_symlink(home / "elsewhere", ini_file_name);
                break;
            case Path::LinkToDevZero: std::filesystem::create_symlink("/dev/zero", ini_file_name); break;
            case Path::Fifo: ASSERT_TRUE(makeFifo(ini_file_name)); break;
            case Path::Directory: std::filesystem::create_directory(ini_file_name); break;
        }

        ReadIniFile();  // a FIFO read that waited for a writer would hang here
        EXPECT_EQ(globalsNow(), c.read);

        SaveIniFile();
        if (c.path == Path::Directory) {
            // The fresh file cannot be renamed over a directory: nothing is
            // written, and nothing is left behind either.
            EXPECT_TRUE(std::filesystem::is_directory(ini_file_name));
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(home), {}), 1);
            continue;
        }
        EXPECT_FALSE(std::filesystem::is_symlink(ini_file_name));
        const auto written = plat::readFile(ini_file_name);
        ASSERT_TRUE(written.has_value());
        const std::vector<uint8_t> expected{c.read.music, c.read.sound, c.read.big,
                                            static_cast<uint8_t>(c.read.level), c.read.butterfly};
        EXPECT_EQ(*written, expected);
    }
}

TEST_F(IniFileTest, SavingStopsTheMusicOnlyWhenItIsOn) {
    auto music = std::make_shared<plat::Sound>();
    music->name = "music";
    music->lengthMs = 60000;
    MusicChannel = plat::startSound(music);
    MusicOn = 0;
    SaveIniFile();
    EXPECT_TRUE(plat::stillPlaying(MusicChannel));
    MusicOn = 1;
    SaveIniFile();
    EXPECT_FALSE(plat::stillPlaying(MusicChannel));
}

TEST_F(IniFileTest, SavingLeavesNoTemporaryFileAndReplacesTheOldOne) {
    writeBytes(ini_file_name, {9, 9, 9, 9, 9, 9, 9, 9});
    MusicOn = 0;
    BrickTotalCount = 8;
    SaveIniFile();
    EXPECT_EQ(*plat::readFile(ini_file_name), (std::vector<uint8_t>{0, 1, 1, 8, 7}));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(home)) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(IniFileTest, AnUnwritableDirectoryIsSilentlyIgnored) {
    ini_file_name = (home / "no-such-dir" / ".Quilto.ini").string();
    SaveIniFile();
    EXPECT_FALSE(std::filesystem::exists(ini_file_name));
}

TEST_F(IniFileTest, AWrittenLinkIsReplacedNotWrittenThrough) {
    if (!symlinksWork()) GTEST_SKIP() << NoSymlinks;
    const auto victim = home / "victim";
    writeBytes(victim.string(), {42});
    std::filesystem::create_symlink(victim, ini_file_name);
    SaveIniFile();
    EXPECT_EQ(*plat::readFile(victim.string()), std::vector<uint8_t>{42});
    EXPECT_FALSE(std::filesystem::is_symlink(ini_file_name));
    EXPECT_EQ(plat::readFile(ini_file_name)->size(), 5u);
}

TEST_F(IniFileTest, AChangeIsWrittenAtTheNextFrameAndOnlyAChange) {
    writeBytes(ini_file_name, {1, 1, 1, 4, 3});
    ReadIniFile();
    // Nothing changed: the file is not touched (a removed one stays removed).
    std::filesystem::remove(ini_file_name);
    KeepSettingsSaved();
    EXPECT_FALSE(std::filesystem::exists(ini_file_name));

    MusicOn = 0;
    KeepSettingsSaved();
    EXPECT_EQ(*plat::readFile(ini_file_name), (std::vector<uint8_t>{0, 1, 1, 4, 3}));
    BrickTotalCount = 5;
    KeepSettingsSaved();
    EXPECT_EQ(*plat::readFile(ini_file_name), (std::vector<uint8_t>{0, 1, 1, 5, 3}));

    // Written once per change, not again every frame.
    std::filesystem::remove(ini_file_name);
    KeepSettingsSaved();
    EXPECT_FALSE(std::filesystem::exists(ini_file_name));
}

TEST_F(IniFileTest, WithoutAFileOnlyAChangeWritesOneBeforeTheEnd) {
    ReadIniFile();
    KeepSettingsSaved();
    EXPECT_FALSE(std::filesystem::exists(ini_file_name));
    SoundOn = 0;
    KeepSettingsSaved();
    EXPECT_EQ(*plat::readFile(ini_file_name), (std::vector<uint8_t>{1, 0, 1, 2, 7}));
}
