// The GNU rule for the languages of a program's messages, as the C library's
// gettext applies it: the first of LC_ALL, LC_MESSAGES and LANG that is set
// and not empty is the messages locale; unless that is C or POSIX (also with
// a codeset, as C.UTF-8), a non-empty LANGUAGE lists the languages instead,
// separated by colons, empty entries skipped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plat::detail {
std::vector<std::string> languagesOfLocale(std::string_view language, std::string_view lcAll,
                                           std::string_view lcMessages, std::string_view lang);
}  // namespace plat::detail
