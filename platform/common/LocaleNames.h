// The GNU rule for the languages of a program's messages, as the C library's
// gettext applies it: the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty is the messages locale; unless that is C or POSIX (also with
// a codeset, as C.UTF-8), a non-empty LANGUAGE lists the languages instead,
// separated by colons, empty entries skipped.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat::detail {
std::vector<std::string> languagesOfLocale(std::string_view language, std::string_view lcAll,
                                           std::string_view lcMessages, std::string_view lang);

// One entry of a system's list of preferred languages, as SDL reports it:
// "pt" and "BR", or a language without a country.
struct SystemLocale {
    std::string language;
    std::string country;
};
// The entries as locale names ("pt_BR", "de") in the system's order; entries
// without a language are dropped.
std::vector<std::string> namesOfSystemLocales(std::span<const SystemLocale> locales);
}  // namespace plat::detail
