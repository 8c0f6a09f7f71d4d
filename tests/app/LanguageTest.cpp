#include "app/Language.h"

#include "platform/headless/control.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace hl = plat::headless;

namespace {

// The language the game chooses for this environment ("" leaves a variable unset).
std::string chosen(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
    hl::reset();
    const std::pair<const char*, const char*> variables[] = {
        {"LANGUAGE", language}, {"LC_ALL", lcAll}, {"LC_MESSAGES", lcMessages}, {"LANG", lang}};
    for (const auto& [name, value] : variables) {
        if (*value) hl::setEnvironment(name, value);
    }
    return LanguageOfEnvironment().code;
}

}  // namespace

// The GNU rule over the four variables, then the match against the built-in
// catalogues (here English and German).
TEST(LanguageTest, TheEnvironmentChoosesAsInGnuPrograms) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {"", "", "", "", "en"},  // nothing set
        {"", "", "", "de_DE.UTF-8", "de"},
        {"", "", "", "de", "de"},
        {"", "", "", "de_AT@euro", "de"},     // a region we lack: the language alone
        {"", "", "", "DE_de.utf8", "de"},     // the language code in any case
        {"", "", "", "en_US.UTF-8", "en"},
        {"", "", "", "English", "en"},        // no catalogue of that name
        {"", "", "", "xx_YY.UTF-8", "en"},
        {"", "", "", "C", "en"},
        {"", "", "", "POSIX", "en"},
        {"", "", "", "C.UTF-8", "en"},
        {"", "de_DE.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "de"},  // LC_ALL first
        {"", "en_GB.UTF-8", "de_DE.UTF-8", "de_DE.UTF-8", "en"},
        {"", "", "de_DE.UTF-8", "en_US.UTF-8", "de"},  // then LC_MESSAGES
        {"", "", "C", "de_DE.UTF-8", "en"},            // a C messages locale is English
        {"en", "", "", "de_DE.UTF-8", "en"},           // LANGUAGE before the locale
        {"de", "", "", "en_US.UTF-8", "de"},
        {"de", "", "en_US.UTF-8", "", "de"},
        {"xx:de:en", "", "", "en_US.UTF-8", "de"},     // unknown entries skipped
        {"en:de", "", "", "de_DE.UTF-8", "en"},        // the first known entry wins
        {"::de_CH:", "", "", "en_US.UTF-8", "de"},     // empty entries skipped
        {"xx", "", "", "de_DE.UTF-8", "en"},           // LANGUAGE decides even when nothing matches
        {"de", "", "", "", "en"},                      // no locale at all is C: LANGUAGE ignored
        {"de", "C", "", "de_DE.UTF-8", "en"},
        {"de", "", "", "POSIX", "en"},
        {"de", "", "", "C.UTF-8", "en"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chosen(c.language, c.lcAll, c.lcMessages, c.lang), c.expected)
            << "LANGUAGE=" << c.language << " LC_ALL=" << c.lcAll << " LC_MESSAGES=" << c.lcMessages
            << " LANG=" << c.lang;
    }
}

TEST(LanguageTest, EveryShippedLanguageCanBeChosen) {
    const std::vector<std::string> shipped = ShippedLanguages();
    ASSERT_GE(shipped.size(), 2u);
    EXPECT_EQ(shipped.front(), "en");
    EXPECT_NE(std::ranges::find(shipped, "de"), shipped.end());
    for (const std::string& code : shipped) {
        const std::string locale = code + ".UTF-8";
        EXPECT_EQ(chosen("", "", "", locale.c_str()), code);
        EXPECT_EQ(chosen(code.c_str(), "", "", "en_US.UTF-8"), code);
        const Language language = Language::build(code);
        EXPECT_EQ(language.code, code);
        EXPECT_EQ(language.catalogue == nullptr, code == "en") << code;
    }
    EXPECT_EQ(Language::build("xx").code, "en");
}

// Regions, with catalogues the game may ship.
TEST(LanguageTest, NamesMatchCataloguesByLanguageAndRegion) {
    using Names = std::vector<std::string>;
    struct Case {
        Names preferred;
        Names shipped;
        const char* expected;
    };
    const Names Some{"en", "de", "fr", "pt_BR"};
    const Names BothPortuguese{"en", "pt", "pt_BR"};
    const Case cases[] = {
        {{"pt_BR.UTF-8"}, Some, "pt_BR"},
        {{"PT_br"}, Some, "pt_BR"},
        {{"pt"}, Some, "pt_BR"},       // the language's one catalogue, whatever its region
        {{"pt_PT.UTF-8"}, Some, "pt_BR"},
        {{"pt_PT"}, BothPortuguese, "pt"},  // a catalogue of the language alone before another region
        {{"pt_BR"}, BothPortuguese, "pt_BR"},
        {{"pt"}, BothPortuguese, "pt"},
        {{"fr_CA.UTF-8"}, Some, "fr"},
        {{"de_CH"}, Some, "de"},
        {{"en_GB"}, Some, "en"},
        {{"sv_SE", "nl", "fr_BE"}, Some, "fr"},
        {{"sv_SE"}, Some, "en"},
        {{}, Some, "en"},
        {{"", "_BR", "de"}, Some, "de"},  // nameless entries are no language
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const auto& p : c.preferred) shown += p + ":";
        EXPECT_EQ(MatchLanguage(c.preferred, c.shipped), c.expected) << shown;
    }
}

// Windows keeps no locale variables but a list of preferred languages, which
// the backend reads through SDL; the game chooses from it by the same rule.
TEST(LanguageTest, TheSystemsListOfPreferredLanguagesChoosesOnWindows) {
    using Locales = std::vector<plat::detail::SystemLocale>;
    struct Case {
        Locales system;
        const char* lang;  // LANG as well, which must count for nothing
        const char* expected;
    };
    const Case cases[] = {
        {{{"de", "DE"}}, "", "de"},
        {{{"de", "AT"}}, "", "de"},  // a region we lack: the language alone
        {{{"pt", "BR"}}, "", "pt_BR"},
        {{{"pt", "PT"}}, "", "pt_BR"},  // another region of the one catalogue
        {{{"pt", ""}}, "", "pt_BR"},
        {{{"ja", "JP"}, {"fr", "CA"}, {"de", "DE"}}, "", "fr"},  // the first we have, in the system's order
        {{{"en", "GB"}, {"de", "DE"}}, "", "en"},
        {{{"", "US"}, {"nl", ""}}, "", "nl"},  // an entry without a language is none
        {{{"zh", "TW"}}, "", "en"},
        {{{"it", "IT"}}, "de_DE.UTF-8", "it"},
        {{}, "de_DE.UTF-8", "en"},  // an empty list is no language, whatever LANG says
    };
    for (const auto& c : cases) {
        hl::reset();
        if (*c.lang) hl::setEnvironment("LANG", c.lang);
        hl::setSystemLocales(c.system);
        std::string shown;
        for (const auto& locale : c.system) shown += locale.language + "_" + locale.country + " ";
        EXPECT_EQ(LanguageOfEnvironment().code, c.expected) << shown << "LANG=" << c.lang;
    }
    hl::reset();
    hl::setEnvironment("LANG", "de_DE.UTF-8");
    EXPECT_EQ(LanguageOfEnvironment().code, "de") << "without a system list the environment decides";
}
