#include "app/Language.h"

#include <gtest/gtest.h>

TEST(LanguageTest, FirstSetLocaleVariableDecides) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language expected;
    };
    const Case cases[] = {
        {"", "", "", Language::German},                        // nothing set
        {"", "", "en_US.UTF-8", Language::English},
        {"", "", "en_GB", Language::English},
        {"", "", "en", Language::English},
        {"", "", "de_DE.UTF-8", Language::German},
        {"", "", "fr_FR.UTF-8", Language::German},
        {"", "", "C", Language::German},
        {"", "", "POSIX", Language::German},
        {"de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Language::German},  // LC_ALL first
        {"en_GB.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", Language::English},
        {"", "en_US.UTF-8", "de_DE.UTF-8", Language::English},  // empty LC_ALL skipped
        {"", "C", "en_US.UTF-8", Language::German},             // LC_MESSAGES before LANG
        {"", "", "ENGLISH", Language::German},                  // case matters, as in locale names
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LanguageFromLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
            << "LC_ALL=" << c.lcAll << " LC_MESSAGES=" << c.lcMessages << " LANG=" << c.lang;
    }
}
