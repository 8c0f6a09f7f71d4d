// A fresh fake machine and fresh game globals for every test.
#pragma once

#include "app/EmbeddedFiles.h"
#include "app/Globals.h"
#include "platform/headless/control.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A path as the game spells paths: in UTF-8 (what path.string() gives only
// on POSIX systems).
inline std::string utf8Path(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override {
        plat::headless::reset();
        resetGlobals();
        for (const auto& file : embeddedFiles()) {
            plat::registerBuiltinFile(file.name, {file.begin, static_cast<size_t>(file.end - file.begin)});
        }
        home = std::filesystem::temp_directory_path() /
               ("quilto-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home);
        std::filesystem::create_directories(home);
        plat::headless::setEnvironment("HOME", home.string());
        // The game's original language, which most tests see; a test of
        // another sets its own locale.
        plat::headless::setEnvironment("LANG", "de_DE.UTF-8");
    }
    void TearDown() override {
        std::filesystem::remove_all(home);
        resetGlobals();
    }

    std::filesystem::path home;  // HOME of the fake machine: a fresh directory
};
