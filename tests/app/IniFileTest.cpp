#include "app/IniFile.h"

#include "support/Fixture.h"

#include <fstream>
#include <optional>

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
    struct Case {
        const char* what;
        std::optional<std::vector<uint8_t>> file;  // nullopt: no file at all
        Stored read;
    };
    const Case cases[] = {
        {"missing", std::nullopt, {1, 1, 1, 2, 7}},
        {"empty", std::vector<uint8_t>{}, {1, 1, 1, 2, 7}},
        {"3 bytes", std::vector<uint8_t>{0, 0, 0}, {0, 0, 0, 2, 7}},
        {"4 bytes", std::vector<uint8_t>{0, 1, 0, 6}, {0, 1, 0, 6, 7}},
        {"5 bytes", std::vector<uint8_t>{1, 0, 1, 9, 12}, {1, 0, 1, 9, 12}},
        {"6 bytes", std::vector<uint8_t>{0, 0, 1, 10, 3, 99}, {0, 0, 1, 10, 3}},
        {"odd flags", std::vector<uint8_t>{2, 255, 7, 4, 0}, {2, 255, 7, 4, 0}},
        {"level 0", std::vector<uint8_t>{1, 1, 1, 0, 5}, {1, 1, 1, 2, 5}},
        {"level 1", std::vector<uint8_t>{1, 1, 1, 1, 5}, {1, 1, 1, 2, 5}},
        {"level 11", std::vector<uint8_t>{1, 1, 1, 11, 5}, {1, 1, 1, 2, 5}},
        {"level 255", std::vector<uint8_t>{1, 1, 1, 255, 5}, {1, 1, 1, 2, 5}},
        {"picture 13", std::vector<uint8_t>{1, 1, 1, 3, 13}, {1, 1, 1, 3, 7}},
        {"picture 200", std::vector<uint8_t>{1, 1, 1, 3, 200}, {1, 1, 1, 3, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        resetGlobals();
        ini_file_name = (home / ".Quilto.ini").string();
        BflyNr = 7;
        std::filesystem::remove(ini_file_name);
        if (c.file) writeBytes(ini_file_name, *c.file);

        ReadIniFile();
        EXPECT_EQ(globalsNow(), c.read);

        SaveIniFile();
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
    const auto victim = home / "victim";
    writeBytes(victim.string(), {42});
    std::filesystem::create_symlink(victim, ini_file_name);
    SaveIniFile();
    EXPECT_EQ(*plat::readFile(victim.string()), std::vector<uint8_t>{42});
    EXPECT_FALSE(std::filesystem::is_symlink(ini_file_name));
    EXPECT_EQ(plat::readFile(ini_file_name)->size(), 5u);
}
