// settings.conf with the player's options: what a hand-written, damaged or
// foreign file gives, and what a save leaves of it.
#include "app/ConfigFile.h"
#include "app/OptionKeys.h"
#include "support/Fixture.h"
#include "support/SettingsConf.h"

#include <fstream>

namespace hl = plat::headless;

namespace {

struct Options {
    uint8_t marks, colours, calm, music, sounds, motion;
    std::string language;
    bool operator==(const Options&) const = default;
};

class SettingsFileTest : public HeadlessTest {
protected:
    void writeConfig(const std::string& text) const { WriteSettingsConf(home, text); }
    std::string configText() const { return SettingsConfText(home); }
    static Options options() {
        return {PieceMarks, PieceColours, CalmPlay, MusicVolume, SoundsVolume, ReducedMotion, LanguageChoice};
    }
};

void PrintTo(const Options& o, std::ostream* out) {
    *out << int(o.marks) << ' ' << int(o.colours) << ' ' << int(o.calm) << ' ' << int(o.music) << ' '
         << int(o.sounds) << ' ' << int(o.motion) << ' ' << o.language;
}

TEST_F(SettingsFileTest, EveryValueAsWrittenByHandAndEveryDamagedOneAsTheDefault) {
    struct Case {
        const char* text;
        Options want;
    };
    const Options defaults{0, 0, 0, 100, 100, 0, "system"};
    const Case cases[] = {
        {"", defaults},
        {"marks=1\ncolours=colour-blind\ncalm=1\nmusic_volume=30\nsounds_volume=0\nmotion=reduced\nlanguage=fr\n",
         {1, 1, 1, 30, 0, 1, "fr"}},
        // Windows line ends, no line end at the last line
        {"calm=1\r\nlanguage=pt_BR\r\nmusic_volume=70", {0, 0, 1, 70, 100, 0, "pt_BR"}},
        // between the steps: to the nearest one
        {"music_volume=44\nsounds_volume=45\n", {0, 0, 0, 40, 50, 0, "system"}},
        // damaged: each the default, the others still read
        {"marks=yes\ncolours=Colour-blind\ncalm=2\nmusic_volume=101\nsounds_volume=-10\nmotion=\nlanguage=xx\n",
         defaults},
        {"music_volume=5O\nsounds_volume= 50\nlanguage=\nmarks=1 \ncalm=1\n", {0, 0, 1, 100, 100, 0, "system"}},
        // the first line of a key counts; a key is only a key at a line's start
        {"calm=1\ncalm=0\n xmarks=1\nmarks_extra=1\n", {0, 0, 1, 100, 100, 0, "system"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        resetGlobals();
        writeConfig(c.text);
        ReadConfigFile();
        EXPECT_EQ(options(), c.want);
    }
}

TEST_F(SettingsFileTest, BinaryNoiseMakesTheWholeFileForeign) {
    writeConfig(std::string("marks=1\ncalm=1\n\0junk\n", 20));
    ReadConfigFile();
    EXPECT_EQ(PieceMarks, 0);
    EXPECT_EQ(CalmPlay, 0);
}

TEST_F(SettingsFileTest, ASaveKeepsForeignLinesAndMendsDamagedOnes) {
    writeConfig("# my own note\nfuture_key=7\nmarks=banana\nnot a setting\ncalm=1\r\nfullscreen=1\ncalm=0\n\n"
                "sounds_volume=33\n");
    ReadConfigFile();
    EXPECT_EQ(FullScreenWanted, 1);
    MusicVolume = 50;
    LanguageChoice = "nl";
    SaveConfigFile();
    // Our keys where they stood (a later copy dropped), new ones at the end;
    // everything else as it was, the empty line too.
    EXPECT_EQ(configText(),
              "# my own note\nfuture_key=7\nmarks=0\nnot a setting\ncalm=1\nfullscreen=1\n\nsounds_volume=30\n"
              "music_volume=50\nlanguage=nl\n");
    // And it reads back to the same.
    resetGlobals();
    ReadConfigFile();
    EXPECT_EQ(options(), (Options{0, 0, 1, 50, 30, 0, "nl"}));
}

TEST_F(SettingsFileTest, DefaultsWriteTheFileAsBeforeAndTheFiveByteFileStaysFive) {
    SaveConfigFile();
    EXPECT_EQ(configText(), "fullscreen=0\n");
    // Every option away from its default, then back: keys once written stay.
    CalmPlay = 1;
    ReducedMotion = 1;
    SoundsVolume = 0;
    SaveConfigFile();
    EXPECT_EQ(configText(), "fullscreen=0\ncalm=1\nmotion=reduced\nsounds_volume=0\n");
    CalmPlay = 0;
    ReducedMotion = 0;
    SaveConfigFile();
    EXPECT_EQ(configText(), "fullscreen=0\ncalm=0\nmotion=full\nsounds_volume=0\n");
}

// GNOME's keyfile backend; the headless desktop is that file in the fake home.
TEST_F(SettingsFileTest, TheDesktopsWishForLessMotionDecidesOnlyWhileTheFileSaysNothing) {
    const auto keyfile = home / ".config/glib-2.0/settings/keyfile";
    struct Case {
        const char* keyfile;  // null: none
        const char* config;
        uint8_t reduced;
    };
    const Case cases[] = {
        {nullptr, "", 0},
        {"[org/gnome/desktop/interface]\nenable-animations=false\n", "", 1},
        {"[org/gnome/desktop/interface]\nenable-animations=true\n", "", 0},
        {"[org/gnome/desktop/interface]\ngtk-theme='Adwaita'\nenable-animations = false\n[x]\n", "", 1},
        // the same key in another schema is not it
        {"[org/gnome/desktop/wm/preferences]\nenable-animations=false\n", "", 0},
        {"[org/gnome/desktop/interface]\nenable-animations=false\n", "motion=full\n", 0},
        {"[org/gnome/desktop/interface]\nenable-animations=false\n", "motion=nonsense\n", 0},
        {nullptr, "motion=reduced\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.keyfile ? c.keyfile : "(none)") << " / " << c.config);
        resetGlobals();
        std::filesystem::remove_all(keyfile.parent_path());
        if (c.keyfile) {
            std::filesystem::create_directories(keyfile.parent_path());
            std::ofstream(keyfile, std::ios::binary) << c.keyfile;
        }
        writeConfig(c.config);
        ReadConfigFile();
        EXPECT_EQ(ReducedMotion, c.reduced);
    }
}

}  // namespace
