#include "platform/common/GameFiles.h"

#include "support/Fixture.h"

namespace hl = plat::headless;
using plat::GameFile;
using plat::detail::System;

// The texts of each system name its own places; the Windows ones are what
// Explorer's address bar and the command prompt take.
TEST(GameFilesTest, EachSystemsTextsNameItsOwnPlaces) {
    struct Case {
        GameFile file;
        System system;
        const char* shown;
    };
    const Case cases[] = {
        {GameFile::Settings, System::Posix, "~/.Quilto.ini"},
        {GameFile::Settings, System::Windows, "%USERPROFILE%\\.Quilto.ini"},
        {GameFile::Config, System::Posix, "~/.config/quilto/settings.conf"},
        {GameFile::Config, System::Windows, "%APPDATA%\\quilto\\settings.conf"},
    };
    for (const auto& c : cases) EXPECT_EQ(plat::detail::shownPath(c.file, c.system), c.shown);
    EXPECT_EQ(plat::gameFileShown(GameFile::Settings), plat::detail::shownPath(GameFile::Settings, plat::detail::thisSystem()));
}

// The settings file sits in the home, the passwd entry's without HOME, and
// nowhere (not in "/") without either; the system's separator joins it.
TEST(GameFilesTest, TheSettingsFileFollowsTheHome) {
    struct Case {
        const char* home;     // nullptr: unset
        const char* account;  // the passwd entry's home
        const char* path;
    };
    const Case cases[] = {
        {"/home/anna", "/home/bert", "/home/anna/.Quilto.ini"},
        {"/home/anna/", "", "/home/anna/.Quilto.ini"},
        {nullptr, "/home/bert", "/home/bert/.Quilto.ini"},
        {"", "/home/bert", "/home/bert/.Quilto.ini"},
        {nullptr, "", ""},
    };
    for (const auto& c : cases) {
        hl::reset();
        if (c.home) hl::setEnvironment("HOME", c.home);
        hl::setAccountHome(c.account);
        const std::string path = plat::gameFilePath(GameFile::Settings);
        EXPECT_EQ(std::filesystem::path(path), std::filesystem::path(c.path)) << (c.home ? c.home : "(unset)");
        EXPECT_EQ(path.find("//"), std::string::npos) << path;
    }
}
