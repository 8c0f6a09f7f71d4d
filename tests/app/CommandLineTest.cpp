/*
 * Checks what AnswerCommandLine returns for given arguments in German and English: nothing when
 * the game should start, otherwise an exit code and the texts for standard output and standard
 * error. A table of cases covers the options and the refusals. The remaining tests look at the
 * help text, first word for word in German, then by its parts, and last by its layout in every
 * shipped language.
 */
#include "app/CommandLine.h"

#include "app/Version.h"
#include "platform/common/GameFiles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

const Language German = Language::build("de");
const Language English = Language::build("en");

// Taking a vector lets the tests write the arguments as a braced list. The views in it do not own
// their text, which here comes from string literals.
std::optional<CommandLineAnswer> answer(std::vector<std::string_view> arguments, const Language& language) {
    return AnswerCommandLine(arguments, language);
}

}  // namespace

TEST(CommandLineTest, NoArgumentsStartsTheGame) {
    EXPECT_FALSE(answer({}, German).has_value());
    EXPECT_FALSE(answer({}, English).has_value());
}

TEST(CommandLineTest, OptionsAnswerWithoutStartingTheGame) {
    struct Case {
        std::vector<std::string_view> arguments;
        Language language;
        int32_t exitCode;
        const char* outStart;  // "" when nothing goes to standard output
        const char* errLine;   // first line on standard error, "" for none
    };
    // Kept in a named string because the cases hold only its c_str() pointer; a temporary would be
    // gone before the loop reads it.
    const std::string version = "quilto " + std::string(QuiltoVersion()) + "\n";
    const Case cases[] = {
        {{"--help"}, German, 0, "Aufruf: quilto [--help | --version]\n", ""},
        {{"--help"}, English, 0, "Usage: quilto [--help | --version]\n", ""},
        {{"--version"}, German, 0, version.c_str(), ""},
        {{"--version", "--help"}, English, 0, version.c_str(), ""},  // the first decides
        {{"--bogus"}, German, 2, "", "quilto: unbekannte Option „--bogus“"},
        {{"--bogus"}, English, 2, "", "quilto: unknown option '--bogus'"},
        {{"-h"}, English, 2, "", "quilto: unknown option '-h'"},
        {{"--help", "extra"}, English, 2, "", "quilto: unknown option 'extra'"},
        {{"--version="}, English, 2, "", "quilto: unknown option '--version='"},
        {{""}, English, 2, "", "quilto: unknown option ''"},
    };
    for (const auto& c : cases) {
        // The label for failure messages; front() must not be called on an empty list.
        const std::string shown = c.arguments.empty() ? "" : std::string(c.arguments.front());
        const auto got = answer(c.arguments, c.language);
        ASSERT_TRUE(got.has_value()) << shown;
        EXPECT_EQ(got->exitCode, c.exitCode) << shown;
        // An empty outStart needs its own branch, since starts_with("") is true of any output.
        if (std::string_view(c.outStart).empty()) {
            EXPECT_EQ(got->out, "") << shown;
        } else {
            EXPECT_TRUE(got->out.starts_with(c.outStart)) << shown << ": " << got->out;
        }
        // Without a newline find returns npos and substr keeps the whole text, so an empty err
        // compares equal to an errLine of "".
        const std::string firstErr = got->err.substr(0, got->err.find('\n'));
        EXPECT_EQ(firstErr, c.errLine) << shown;
        if (c.exitCode == 2) {
            // the second line is the usage hint, and nothing follows it
            const std::string hint = got->err.substr(got->err.find('\n') + 1);
            // The rest of err is compared as a whole, so a third line would fail. If err had no
            // newline, npos + 1 would wrap to 0 and hint would be all of err, which fails too.
            EXPECT_EQ(hint, c.language.code == "en" ? "Usage: quilto [--help | --version]\n"
                                                            : "Aufruf: quilto [--help | --version]\n")
                << shown;
        }
    }
}

// Help names the settings file as this system's players find it.
const char* const SettingsShown =
    plat::detail::thisSystem() == plat::detail::System::Windows ? "%USERPROFILE%\\.Quilto.ini" : "~/.Quilto.ini";

// The German texts as they always were, now from the German catalogue, and the keys.
TEST(CommandLineTest, GermanHelpIsTheGameOriginalText) {
    // Compares the complete text, spacing included; only the path of the settings file depends on
    // the system.
    EXPECT_EQ(answer({"--help"}, German)->out,
              "Aufruf: quilto [--help | --version]\n"
              "Quilto, ein Legespiel: Ziehen und drehen Sie die bunten Teile in die\n"
              "Zielform, bevor die Zeit abläuft. Ohne Optionen öffnet sich das Spielfenster.\n"
              "\n"
              "  --help     diese Hilfe zeigen und beenden\n"
              "  --version  die Version zeigen und beenden\n"
              "\n"
              "Tasten im Spiel:\n"
              "  F1              Hilfe: die Anleitung öffnen\n"
              "  M, S            Musik, Klänge an oder aus\n"
              "  P, Pause        das Rätsel anhalten\n"
              "  F11, Alt+Enter  Vollbild an oder aus\n"
              "  +, -            größeres, kleineres Fenster (nicht während eines Rätsels)\n"
              "  Strg+N          Neuanfang auf Stufe 1 (nicht während eines Rätsels)\n"
              "  Strg+Q          beenden\n"
              "  Leertaste       das Teil unter dem Zeiger drehen, oder das gehaltene\n"
              "  Umschalt+Leertaste, R  das Teil andersherum drehen\n"
              "\n"
              "Die Einstellungen stehen in " + std::string(SettingsShown) + ".\n");
}

TEST(CommandLineTest, HelpNamesTheOptionsAndTheSettingsFile) {
    for (const Language& language : {German, English}) {
        const auto help = answer({"--help"}, language);
        ASSERT_TRUE(help.has_value());
        for (const char* part : {"--help", "--version", SettingsShown, "Quilto"}) {
            EXPECT_NE(help->out.find(part), std::string::npos) << part;
        }
        EXPECT_EQ(help->err, "");
    }
    // One phrase from each language shows that the help really follows the language passed in.
    EXPECT_NE(answer({"--help"}, English)->out.find("puzzle game"), std::string::npos);
    EXPECT_NE(answer({"--help"}, German)->out.find("Legespiel"), std::string::npos);
}

// Every shipped language's help fits a terminal of 80 columns and lists the
// keys whose names no keyboard changes; a catalogue that wraps the keys block
// differently or drops a line shows here.
TEST(CommandLineTest, EveryLanguagesHelpFitsAndListsTheKeys) {
    // The codes come from ShippedLanguages, so a language added there is checked without a change
    // here.
    for (const std::string& code : ShippedLanguages()) {
        const Language language = Language::build(code);
        const std::string help = answer({"--help"}, language)->out;
        size_t start = 0;
        int32_t keyLines = 0;
        while (start < help.size()) {
            const size_t end = help.find('\n', start);
            // This has to stop the test: with end at npos, start = end + 1 would wrap to 0 and the
            // loop would never finish.
            ASSERT_NE(end, std::string::npos) << code << ": help does not end in a newline";
            const std::string line = help.substr(start, end - start);
            // columns, not bytes: count the characters of the UTF-8 line
            const auto columns = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
            // Bytes of the form 10xxxxxx continue a character and are not counted, so "größeres"
            // is 10 bytes but 8 columns. A line may have at most 79.
            EXPECT_LT(columns, 80) << code << ": " << line;
            // Each prefix stops before the part that a language may translate, such as the name of
            // the Pause key. The space after F1 keeps the F11 line from matching it.
            for (const char* key : {"  F1 ", "  M, S ", "  P, ", "  F11, Alt+", "  +, - "})
                if (line.starts_with(key)) ++keyLines;
            // The sixth key line starts with the translated names of Shift and the space bar, as
            // in "Umschalt+Leertaste, R", so it is recognised by the R that follows them.
            if (line.starts_with("  ") && line.find(", R  ") != std::string::npos) ++keyLines;
            start = end + 1;
        }
        // Five lines by prefix and one by its R; a dropped line gives fewer, a repeated one more.
        EXPECT_EQ(keyLines, 6) << code << ":\n" << help;
        // The English heading in another language's help would mean that the keys block was left
        // untranslated.
        if (code != "en") {
            EXPECT_EQ(help.find("Keys in the game"), std::string::npos) << code;
        }
    }
}
