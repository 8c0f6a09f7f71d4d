/*
 * Runs the manual's export against the headless platform and checks what it leaves in the folder,
 * what it hands to the opener and what box it shows. A test sets TMPDIR or the list of temporary
 * folders, plants files, links or folders at names the export will want, calls the export, then
 * reads back the disk and the platform's logs. Scripted suffixes make those names predictable: the
 * first one drawn goes to the probe that tests the folder, the later ones to copies of the manual.
 * Environment, built-in files and GameLanguage are shared state, so they must be set before the
 * export is called.
 */
#include "app/HelpExport.h"

#include "app/Edition.h"

#include "support/Fixture.h"
#include "support/PosixOnly.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using plat::headless::documentsOpened;
using plat::headless::setEnvironment;
using plat::headless::unsetEnvironment;

namespace {

// Registered by pointer and size, so it lives at namespace scope, where its bytes stay put for the
// whole run. It is 35 bytes long, which matters to the full-disk case below.
const std::string Manual = "<html><body>Anleitung</body></html>";

// Reads in binary so that the bytes are compared exactly as written. A file that cannot be opened
// reads as an empty string, so a comparison with the manual then fails as an ordinary expectation.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The temporary stream closes at the end of the statement, so the file is complete when this
// returns. The folder must exist already: a failed open is not reported.
void put(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// Suffixes handed out in order, so a test knows every name the export tries.
UniqueSuffix scripted(std::deque<std::string> names) {
    // Held by shared pointers, so copies of the returned callable go on drawing from one sequence
    // and do not each start again at the first name.
    auto queue = std::make_shared<std::deque<std::string>>(std::move(names));
    auto spare = std::make_shared<int>(0);
    return [queue, spare] {
        // Once the list is used up the names go on as spare0, spare1 and so on. An export that
        // draws more names than planned still gets an answer, and leaves a trace the test can
        // notice.
        if (queue->empty()) return "spare" + std::to_string((*spare)++);
        std::string next = queue->front();
        queue->pop_front();
        return next;
    };
}

// Compares the start of the name only, because the probe's name ends in a varying suffix. Looks at
// the direct entries of the folder, not below them.
bool holdsProbe(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("filewritingtest")) return true;
    return false;
}

class HelpExportTest : public HeadlessTest {
protected:
    // The base set-up comes first, since everything after it builds on the fixture's home folder.
    void SetUp() override {
        HeadlessTest::SetUp();
        plat::registerBuiltinFile("Quilto-Referenz.html",
                                  {reinterpret_cast<const uint8_t*>(Manual.data()), Manual.size()});
        tmp = home / "tmp";
        fs::create_directories(tmp);
        victim = home / "precious.txt";
        put(victim, "the player's own file");
    }
    // Exports go to tmp; victim lies outside it and is what planted links point to. If its text
    // changes, something was written through a link.
    fs::path tmp, victim;
};

TEST_F(HelpExportTest, CandidatesFollowTheTmpdirRules) {
    fs::create_directories(home / "a~b");
    fs::create_directories(home / "back\\");
    put(home / "plain-file", "x");
    // An absent tmpdir means the variable is unset, which is a different case from one set to an
    // empty string.
    struct Case {
        const char* what;
        std::optional<std::string> tmpdir;
        std::string expected;
    };
    // The expected value is a prefix to which a file name is appended directly, so it matters
    // whether it ends in a separator. A path ending in a backslash comes back unchanged, without a
    // slash added; a value that cannot be used gives /tmp/.
    const Case cases[] = {
        {"no trailing separator", tmp.string(), tmp.string() + "/"},
        {"trailing separator kept", tmp.string() + "/", tmp.string() + "/"},
        {"unset", std::nullopt, "/tmp/"},
        {"empty", std::string(), "/tmp/"},
        {"tilde anywhere", (home / "a~b").string(), "/tmp/"},
        {"ends in a backslash", (home / "back\\").string(), (home / "back\\").string()},
        {"missing directory", (home / "nowhere").string(), "/tmp/"},
        {"a file, not a directory", (home / "plain-file").string(), "/tmp/"},
    };
    for (const auto& c : cases) {
        if (c.tmpdir) setEnvironment("TMPDIR", *c.tmpdir);
        else unsetEnvironment("TMPDIR");
        EXPECT_EQ(getTempDir(), c.expected) << c.what;
    }
    // The probe written to try out the folder has to be gone again once the answer is given.
    EXPECT_FALSE(holdsProbe(tmp));
    EXPECT_FALSE(holdsProbe(home));  // the backslash probe lands in home as "back\filewritingtest…"
}

TEST_F(HelpExportTest, ALinkPlantedAtTheProbeNameIsNeverWrittenThrough) {
    if (!symlinksWork()) GTEST_SKIP() << NoSymlinks;
    setEnvironment("TMPDIR", tmp.string());
    // The first suffix drawn leads to this link. The probe must treat the name as taken and go on
    // to "fresh", so the folder is still accepted although the first try failed.
    fs::create_symlink(victim, tmp / "filewritingtestguessed");
    fs::create_symlink(victim, tmp / "filewritingtest");  // the old fixed name
    EXPECT_EQ(getTempDir(scripted({"guessed", "fresh"})), tmp.string() + "/");
    EXPECT_EQ(contents(victim), "the player's own file");
    EXPECT_TRUE(fs::is_symlink(tmp / "filewritingtestguessed"));
    // The second probe name was free, so it was used and then removed; the planted link beside it
    // stays.
    EXPECT_FALSE(fs::exists(tmp / "filewritingtestfresh"));
}

TEST_F(HelpExportTest, TheManualIsWrittenOpenedAndReplacedOnEveryExport) {
    setEnvironment("TMPDIR", tmp.string());
    ExportHelp();
    // The second call meets the first one's file at the manual's name and has to replace it, then
    // open the same URL again.
    ExportHelp();
    EXPECT_EQ(contents(tmp / "Quilto-Referenz.html"), Manual);
    ASSERT_EQ(documentsOpened().size(), 2u);
    EXPECT_EQ(documentsOpened()[0], plat::fileUrl(tmp.string() + "/Quilto-Referenz.html"));
    EXPECT_EQ(documentsOpened()[1], documentsOpened()[0]);
    // Counts the entries in the folder. Exactly one after two exports means that neither a probe
    // nor a uniquely named copy was left beside the manual.
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp), fs::directory_iterator{}), 1);
}

TEST_F(HelpExportTest, PlantedLinksAtTheDocumentNamesAreReplacedNotFollowed) {
    if (!symlinksWork()) GTEST_SKIP() << NoSymlinks;
    setEnvironment("TMPDIR", tmp.string());
    fs::create_symlink(victim, tmp / "Quilto-Referenz.html");
    fs::create_symlink(victim, tmp / "Quilto-Referenz-taken.html");
    // Traced through: "probe" tests the folder, "taken" hits the second link and is passed over,
    // and "free" names the copy that is written. That copy is then renamed to the manual's name,
    // which replaces the link there and leaves its target alone.
    ExportHelp(scripted({"probe", "taken", "free"}));
    EXPECT_EQ(contents(victim), "the player's own file");
    EXPECT_FALSE(fs::is_symlink(tmp / "Quilto-Referenz.html"));
    EXPECT_EQ(contents(tmp / "Quilto-Referenz.html"), Manual);
    EXPECT_TRUE(fs::is_symlink(tmp / "Quilto-Referenz-taken.html"));
    // Gone because the copy was moved to its final name, not duplicated.
    EXPECT_FALSE(fs::exists(tmp / "Quilto-Referenz-free.html"));
    ASSERT_EQ(documentsOpened().size(), 1u);
    EXPECT_EQ(documentsOpened()[0], plat::fileUrl(tmp.string() + "/Quilto-Referenz.html"));
}

TEST_F(HelpExportTest, WhenTheRenameIsRefusedTheUniqueCopyIsOpened) {
    setEnvironment("TMPDIR", tmp.string());
    // A folder with something in it cannot be replaced by a file, nor cleared away by a plain
    // remove, so the rename onto this name is bound to fail.
    fs::create_directories(tmp / "Quilto-Referenz.html" / "inside");
    ExportHelp(scripted({"probe", "copy"}));
    EXPECT_EQ(contents(tmp / "Quilto-Referenz-copy.html"), Manual);
    ASSERT_EQ(documentsOpened().size(), 1u);
    EXPECT_EQ(documentsOpened()[0], plat::fileUrl(tmp.string() + "/Quilto-Referenz-copy.html"));
}

// Each edition exports its own manual under its own name, and its own name
// again for the copy that is opened when the rename is refused.
TEST_F(HelpExportTest, EachLanguageExportsItsOwnManualUnderItsOwnName) {
    const std::string English = "<html lang=\"en\"><body>Manual</body></html>";
    plat::registerBuiltinFile("Quilto-Reference.html",
                              {reinterpret_cast<const uint8_t*>(English.data()), English.size()});
    // The field other is the name of the other language's manual, which must not turn up in the
    // folder.
    struct Case {
        std::string language;
        std::string name, other, copy, text;
    };
    const Case cases[] = {
        {"de", "Quilto-Referenz.html", "Quilto-Reference.html", "Quilto-Referenz-copy.html", Manual},
        {"en", "Quilto-Reference.html", "Quilto-Referenz.html", "Quilto-Reference-copy.html", English},
    };
    setEnvironment("TMPDIR", tmp.string());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Emptied for each row, so that a file from the previous language cannot satisfy or spoil
        // the checks.
        fs::remove_all(tmp);
        fs::create_directories(tmp);
        // The log of opened documents keeps growing through the loop, so each row counts from
        // where it stood. The German row starts at 0 and adds entries 0 and 1; the English row
        // starts at 2 and adds entries 2 and 3.
        const size_t before = documentsOpened().size();
        GameLanguage = Language::build(c.language);
        ExportHelp();
        EXPECT_EQ(contents(tmp / c.name), c.text);
        EXPECT_FALSE(fs::exists(tmp / c.other));
        ASSERT_EQ(documentsOpened().size(), before + 1);
        EXPECT_EQ(documentsOpened()[before], plat::fileUrl(tmp.string() + "/" + c.name));

        // For the second half of the row the exported file gives way to a filled folder, so that
        // the rename is refused and the copy's name is the one opened.
        fs::remove(tmp / c.name);
        fs::create_directories(tmp / c.name / "inside");
        ExportHelp(scripted({"probe", "copy"}));
        EXPECT_EQ(contents(tmp / c.copy), c.text);
        ASSERT_EQ(documentsOpened().size(), before + 2);
        EXPECT_EQ(documentsOpened()[before + 1], plat::fileUrl(tmp.string() + "/" + c.copy));
    }
}

TEST_F(HelpExportTest, TheOpenedUrlIsAbsoluteAndPercentEncoded) {
    const fs::path odd = home / fs::path(u8"mit Leer zeichen & ä");
    fs::create_directories(odd);
    setEnvironment("TMPDIR", utf8Path(odd));
    ExportHelp();
    ASSERT_EQ(documentsOpened().size(), 1u);
    const std::string& url = documentsOpened()[0];
    EXPECT_EQ(url, plat::fileUrl(utf8Path(odd) + "/Quilto-Referenz.html"));
    // The line above compares with the platform's own encoder; this literal pins the encoding
    // itself. A space becomes %20, the ampersand %26, and ä its two UTF-8 bytes, %C3%A4.
    EXPECT_NE(url.find("mit%20Leer%20zeichen%20%26%20%C3%A4/Quilto-Referenz.html"), std::string::npos) << url;
    EXPECT_EQ(url.find(' '), std::string::npos);
}

}  // namespace

TEST_F(HelpExportTest, WithoutAWorkingOpenerABoxGivesTheManualsFullPath) {
    using plat::OpenResult;
    // A null box means that no notice may appear. The button defaults to "OK", so only a row whose
    // language words it differently has to name it.
    struct Case {
        const char* language;  // as start-up chose it
        OpenResult opened;
        const char* box;  // the box's text up to the path, in the player's language
        const char* ok = "OK";  // its button, in the same language
    };
    const Case cases[] = {
        {"de", OpenResult::NoOpener,
         "Die Anleitung konnte nicht geöffnet werden: Es fand sich kein Programm, das sie anzeigt.\n"
         "Sie können sie selbst im Webbrowser öffnen:\n"},
        {"de", OpenResult::OpenerFailed,
         "Die Anleitung konnte nicht angezeigt werden: Das Programm, das sie öffnet, meldete einen Fehler.\n"
         "Sie können sie selbst im Webbrowser öffnen:\n"},
        {"en", OpenResult::NoOpener,
         "The manual could not be opened: there is no program to show it.\n"
         "You can open it yourself in a web browser:\n"},
        {"en", OpenResult::OpenerFailed,
         "The manual could not be shown: the program that opens it reported a failure.\n"
         "You can open it yourself in a web browser:\n"},
        {"es", OpenResult::NoOpener,
         "No se han podido abrir las instrucciones: no hay ningún programa para mostrarlas.\n"
         "Puedes abrirlas tú mismo en un navegador web:\n",
         "Aceptar"},
        {"en", OpenResult::Shown, nullptr},  // opened: no box
        {"de", OpenResult::Shown, nullptr},
    };
    for (const auto& c : cases) {
        // Each row starts from a reset platform, so the counts below belong to this row alone. The
        // manual, TMPDIR and the opener's answer must therefore be set after it.
        plat::headless::reset();
        GameLanguage = Language::build(c.language);
        const std::string name = CurrentEdition().manual;
        // The same text is registered under whichever name the edition gives, so the final check
        // on the file's contents holds for every language.
        plat::registerBuiltinFile(name, {reinterpret_cast<const uint8_t*>(Manual.data()), Manual.size()});
        setEnvironment("TMPDIR", tmp.string());
        plat::headless::openDocumentsAs(c.opened);
        ExportHelp();
        const auto& notices = plat::headless::noticesShown();
        ASSERT_EQ(documentsOpened().size(), 1u) << name;  // the opener is always tried first
        if (!c.box) {
            EXPECT_TRUE(notices.empty()) << name;
            continue;
        }
        ASSERT_EQ(notices.size(), 1u) << name;
        EXPECT_EQ(notices[0].title, "Quilto");
        const std::string path = tmp.string() + "/" + name;
        // The path comes last, with nothing after it, and the whole text is compared.
        EXPECT_EQ(notices[0].text, c.box + path);
        EXPECT_EQ(notices[0].ok, c.ok);
        EXPECT_EQ(contents(path), Manual);  // the path named holds the manual
    }
}

TEST_F(HelpExportTest, TheBoxNamesTheCopyWhenTheRenameIsRefused) {
    setEnvironment("TMPDIR", tmp.string());
    fs::create_directories(tmp / "Quilto-Referenz.html" / "inside");
    plat::headless::openDocumentsAs(plat::OpenResult::NoOpener);
    ExportHelp(scripted({"probe", "copy"}));
    ASSERT_EQ(plat::headless::noticesShown().size(), 1u);
    // The leading line break makes the check demand that the path begins its own line and is
    // complete. A longer path that merely ended the same way would not match.
    std::string copyLine = "\n";
    copyLine += tmp.string() + "/Quilto-Referenz-copy.html";
    EXPECT_TRUE(plat::headless::noticesShown()[0].text.ends_with(copyLine));
}

// Whatever the locale's encoding, the box gets the whole text in UTF-8: the
// language comes from the locale's name, the text from the built-in catalogue.
TEST_F(HelpExportTest, TheBoxTextIsWholeUnderEveryLocale) {
    const std::string German =
        "Die Anleitung konnte nicht geöffnet werden: Es fand sich kein Programm, das sie anzeigt.\n"
        "Sie können sie selbst im Webbrowser öffnen:\n";
    const std::string English =
        "The manual could not be opened: there is no program to show it.\n"
        "You can open it yourself in a web browser:\n";
    struct Case {
        const char* lang;  // nullptr: unset
        // Refers to one of the two texts above, which must therefore outlive the table.
        const std::string& box;
        const char* manual;
    };
    const Case cases[] = {
        {nullptr, English, "Quilto-Reference.html"},
        {"de_DE", German, "Quilto-Referenz.html"},  // ISO-8859-1 by its name
        {"de_DE.ISO-8859-1", German, "Quilto-Referenz.html"},
        {"de_DE.UTF-8", German, "Quilto-Referenz.html"},
        {"C.UTF-8", English, "Quilto-Reference.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang ? c.lang : "unset");
        plat::headless::reset();
        // A null row sets no LANG at all after the reset, which is not the same as setting an
        // empty one.
        if (c.lang) setEnvironment("LANG", c.lang);
        setEnvironment("TMPDIR", tmp.string());
        // Read from the environment only now, after LANG is in place; the export then takes its
        // language from GameLanguage.
        GameLanguage = LanguageOfEnvironment();
        plat::headless::openDocumentsAs(plat::OpenResult::NoOpener);
        ExportHelp();
        ASSERT_EQ(plat::headless::noticesShown().size(), 1u);
        EXPECT_EQ(plat::headless::noticesShown()[0].text, c.box + tmp.string() + "/" + c.manual);
    }
}

// Only a file this game wrote whole just now is handed to the opener. In a
// shared folder another user may hold the manual's name; when the game cannot
// write its own copy there (a full disk, every name taken), that file is not
// ours: the next folder is tried, and with none left a box says so.
TEST_F(HelpExportTest, OnlyAManualWrittenWholeThisSessionIsEverOpened) {
    const std::string Planted = "<script>alert('not the manual')</script>";
    // NamesTaken plants a file at each copy name the export will draw; DiskFull keeps the names
    // free but lets no file grow to the manual's size.
    enum class Failure { NamesTaken, DiskFull };
    struct Case {
        const char* what;
        Failure failure;
        bool secondFolder;  // a folder after the failing one (else only the current
                            // directory, where the disk is as full)
    };
    const Case cases[] = {
        {"every copy name taken, next folder", Failure::NamesTaken, true},
        {"disk full, no folder left", Failure::DiskFull, false},
    };
    for (const auto& c : cases) {
        if (skipRow(c.failure == Failure::DiskFull && !FileSizeLimit::works, c.what, "no file size limit here"))
            continue;
        SCOPED_TRACE(c.what);
        plat::headless::reset();
        plat::registerBuiltinFile("Quilto-Referenz.html",
                                  {reinterpret_cast<const uint8_t*>(Manual.data()), Manual.size()});
        fs::remove_all(tmp);
        const fs::path shared = tmp / "shared", next = tmp / "next";
        fs::create_directories(shared);
        fs::create_directories(next);
        std::vector<std::string> folders{utf8Path(shared)};
        if (c.secondFolder) folders.push_back(utf8Path(next));
        // The order counts: the folder that is bound to fail comes first, and the second one, if
        // there is one, is the way out.
        plat::headless::setTemporaryFolders(folders);
        // A file at the manual's name, and at each copy name the export will try:
        // another user's where the test can give files away, else the player's
        // own, still none that this session wrote.
        const auto plant = [&Planted](const fs::path& path) {
            put(path, Planted);
            if (canGiveAway()) {
                ASSERT_TRUE(giveAway(path));
            }
        };
        plant(shared / "Quilto-Referenz.html");
        std::deque<std::string> names{"probe"};
        if (c.failure == Failure::NamesTaken) {
            // Eight names, taken0 to taken7, are both scripted and planted. The export has to give
            // up on this folder by the time they are used up: the next suffix would be spare0,
            // whose name is free there, and the manual would be opened from the wrong folder.
            for (int i = 0; i < 8; ++i) {
                names.push_back("taken" + std::to_string(i));
                plant(shared / ("Quilto-Referenz-taken" + std::to_string(i) + ".html"));
            }
        }
        {
            // The limit of 16 is below the manual's 35 bytes, so it cannot be written whole; the
            // largest value leaves the other row unhindered. The braces end the limit before the
            // checks and the next row's planting, which must write files again.
            const FileSizeLimit limit(c.failure == Failure::DiskFull ? 16 : UINT64_MAX);
            ExportHelp(scripted(names));
        }
        EXPECT_EQ(contents(shared / "Quilto-Referenz.html"), Planted);
        const auto& notices = plat::headless::noticesShown();
        if (c.secondFolder) {
            ASSERT_EQ(documentsOpened().size(), 1u);
            EXPECT_EQ(documentsOpened()[0], plat::fileUrl(utf8Path(next) + "/Quilto-Referenz.html"));
            EXPECT_EQ(contents(next / "Quilto-Referenz.html"), Manual);
            EXPECT_TRUE(notices.empty());
            continue;
        }
        // The streamed text is evaluated only when the expectation fails, so the empty list is not
        // indexed in the good case.
        EXPECT_TRUE(documentsOpened().empty()) << documentsOpened()[0];
        ASSERT_EQ(notices.size(), 1u);
        // This box gives no path, because no file of ours was saved that the player could open.
        EXPECT_EQ(notices[0].text, "Die Anleitung konnte nicht zum Lesen gespeichert werden.");
    }
}

// When the manual's own name is taken for good (here by a folder), each
// export opens a fresh copy; the copies earlier exports left are ours and go,
// everything else of that look stays.
TEST_F(HelpExportTest, OnlyTheLatestCopyOfOursIsLeftBehind) {
    setEnvironment("TMPDIR", utf8Path(tmp));
    fs::create_directories(tmp / "Quilto-Referenz.html" / "inside");
    const std::string sixteen = "0123456789abcdef";
    enum class Kind { OurFile, StrangersFile, Link, Folder };
    struct Case {
        std::string name;
        Kind kind;
        bool removed;
    };
    // A copy is removed only if everything fits: the manual's base name, a dash, exactly sixteen
    // lower-case letters or digits, .html, and a plain file of our own. The rows that stay each
    // break a part of this, such as seventeen characters, capitals, .htm or something in front of
    // the name.
    const Case cases[] = {
        {"Quilto-Referenz-" + sixteen + ".html", Kind::OurFile, true},
        {"Quilto-Referenz-zzzzzzzzzzzzzzzz.html", Kind::OurFile, true},
        {"Quilto-Referenz-aaaaaaaaaaaaaaaa.html", Kind::StrangersFile, false},
        {"Quilto-Referenz-bbbbbbbbbbbbbbbb.html", Kind::Link, false},
        {"Quilto-Referenz-cccccccccccccccc.html", Kind::Folder, false},
        {"Quilto-Referenz-QRSTUVWXYZQRSTUV.html", Kind::OurFile, false},  // not how we name them
        {"Quilto-Referenz-" + sixteen + "0.html", Kind::OurFile, false},
        {"Quilto-Referenz-" + sixteen + ".htm", Kind::OurFile, false},
        {"Quilto-Referenz-copy.html", Kind::OurFile, false},
        {"xQuilto-Referenz-" + sixteen + ".html", Kind::OurFile, false},
        {"Quilto-Referenz.html.tmp", Kind::OurFile, false},
    };
    for (const auto& c : cases) {
        const fs::path path = tmp / c.name;
        if (skipRow(c.kind == Kind::StrangersFile && !canGiveAway(), c.name.c_str(), NotRoot)) continue;
        if (skipRow(c.kind == Kind::Link && !symlinksWork(), c.name.c_str(), NoSymlinks)) continue;
        switch (c.kind) {
            case Kind::OurFile: put(path, "old copy"); break;
            case Kind::StrangersFile:
                put(path, "old copy");
                ASSERT_TRUE(giveAway(path));
                break;
            case Kind::Link: fs::create_symlink(victim, path); break;
            case Kind::Folder: fs::create_directory(path); break;
        }
    }
    // Real suffixes are used here, so each export makes a new copy. The planted files of ours have
    // to go, and so does the copy from each earlier round, which leaves the third.
    for (int i = 0; i < 3; ++i) ExportHelp();
    ASSERT_EQ(documentsOpened().size(), 3u);
    int fresh = 0;
    for (const auto& entry : fs::directory_iterator(tmp)) {
        const std::string name = entry.path().filename().string();
        const bool planted = std::ranges::any_of(cases, [&](const Case& c) { return c.name == name; });
        // Skips the planted entries and the folder that blocks the manual's name; what remains was
        // made by the exports.
        if (planted || name == "Quilto-Referenz.html") continue;
        ++fresh;
        EXPECT_EQ(documentsOpened().back(), plat::fileUrl(utf8Path(entry.path()))) << "the one left is the one opened";
        EXPECT_EQ(contents(entry.path()), Manual);
    }
    EXPECT_EQ(fresh, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Rows that were not planted must be left out here as well: their path does not exist,
        // which would count as removed.
        if (c.kind == Kind::StrangersFile && !canGiveAway()) continue;
        if (c.kind == Kind::Link && !symlinksWork()) continue;
        // Looks at the entry itself without following it, so a link counts as present whatever its
        // target is.
        EXPECT_EQ(!fs::exists(fs::symlink_status(tmp / c.name)), c.removed);
    }
    EXPECT_EQ(contents(victim), "the player's own file");
}
