// The manual names the settings files where this system keeps them.
#include "app/Edition.h"
#include "app/HelpExport.h"
#include "app/ManualText.h"

#include "support/Fixture.h"
#include "support/PosixOnly.h"

#include <fstream>
#include <iterator>

namespace {

using plat::SystemFamily;

// The system is passed in as an argument, so both systems' results are checked on whichever one
// runs the test.
TEST(ManualText, KeepsOnlyTheMarkedParagraphsOfTheSystem) {
    // Two marked paragraphs stand between two unmarked ones, each on its own line, so a cut that
    // took too much or left an empty line would show.
    const std::string both = "<h2>Files</h2>\n"
                             "<p data-system=\"posix\">In <code>$HOME</code>.</p>\n"
                             "<p data-system=\"windows\">In <code>%USERPROFILE%</code>.</p>\n"
                             "<p class=\"note\">End.</p>\n";
    struct Case {
        const char* what;
        std::string html;
        SystemFamily system;
        std::string kept;
    };
    // The kept paragraph loses its data-system attribute, and the dropped one goes together with
    // its line break. A mark without a closing tag leaves the text as it was, attribute included.
    const Case cases[] = {
        {"posix", both, SystemFamily::Posix, "<h2>Files</h2>\n<p>In <code>$HOME</code>.</p>\n<p class=\"note\">End.</p>\n"},
        {"windows", both, SystemFamily::Windows,
         "<h2>Files</h2>\n<p>In <code>%USERPROFILE%</code>.</p>\n<p class=\"note\">End.</p>\n"},
        {"the mark at the very end", "<p data-system=\"windows\">W</p>", SystemFamily::Posix, ""},
        {"nothing marked", "<p>plain</p>\n", SystemFamily::Windows, "<p>plain</p>\n"},
        {"a mark never closed stays", "<p data-system=\"windows\">open", SystemFamily::Posix,
         "<p data-system=\"windows\">open"},
    };
    for (const auto& c : cases) EXPECT_EQ(ManualForSystem(c.html, c.system), c.kept) << c.what;
}

// Every language's built-in manual, saved by the help icon, names this
// system's places for both files and not the other system's.
class ManualPlaces : public HeadlessTest {};

TEST_F(ManualPlaces, TheSavedManualOfEveryLanguageNamesThisSystemsSettingsFiles) {
    // The export follows TMPDIR, so the manual lands below the test's own home.
    const std::filesystem::path tmp = home / "tmp";
    std::filesystem::create_directories(tmp);
    plat::headless::setEnvironment("TMPDIR", tmp.string());
    const std::vector<std::string> here = PosixSystem
        ? std::vector<std::string>{"<code>$HOME/.Quilto.ini</code>", "<code>$XDG_CONFIG_HOME/quilto/settings.conf</code>"}
        : std::vector<std::string>{"<code>%USERPROFILE%\\.Quilto.ini</code>", "<code>%APPDATA%\\quilto\\settings.conf</code>"};
    // These are bare fragments without the code tags, so a mention anywhere in the text fails.
    // data-system is in both lists because no mark may survive on either system.
    const std::vector<std::string> elsewhere = PosixSystem
        ? std::vector<std::string>{"%USERPROFILE%", "%APPDATA%", "data-system"}
        : std::vector<std::string>{"$HOME", "XDG_CONFIG_HOME", "~/.config", "data-system"};
    for (const char* code : {"en", "de", "fr", "es", "it", "nl", "pl", "pt_BR"}) {
        SCOPED_TRACE(code);
        // The language is set before the manual's name is read and the export runs, so both follow
        // it.
        GameLanguage = Language::build(code);
        const std::string name = CurrentEdition().manual;
        ExportHelp();
        std::ifstream in(tmp / name, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        // A missing file reads as empty text, which would pass every absence check below, so the
        // test stops here.
        ASSERT_NE(text.find("</html>"), std::string::npos) << name << " was not saved whole";
        for (const auto& place : here) EXPECT_NE(text.find(place), std::string::npos) << name << " lacks " << place;
        for (const auto& place : elsewhere) EXPECT_EQ(text.find(place), std::string::npos) << name << " has " << place;
    }
}

}  // namespace
