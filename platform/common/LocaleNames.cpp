/*
 * Turns locale settings into an ordered list of language names, either from environment values
 * passed in by the caller or from a system's list of preferred languages. An empty result means no
 * language preference was found.
 */
#include "platform/common/LocaleNames.h"

namespace plat::detail {

namespace {

bool isCLocale(std::string_view name) {
    // Cuts off a codeset or modifier, so "C.UTF-8" compares as "C"; a name with neither stays
    // whole.
    const std::string_view base = name.substr(0, name.find_first_of(".@"));
    return base == "C" || base == "POSIX";
}

}  // namespace

std::vector<std::string> languagesOfLocale(std::string_view language, std::string_view lcAll,
                                           std::string_view lcMessages, std::string_view lang) {
    std::string_view messages;
    for (const std::string_view value : {lcAll, lcMessages, lang}) {
        if (!value.empty()) {
            messages = value;
            break;
        }
    }
    // This comes before LANGUAGE is looked at, because a C or unset messages locale disables that
    // list.
    if (messages.empty() || isCLocale(messages)) return {};
    if (language.empty()) return {std::string(messages)};
    std::vector<std::string> names;
    for (;;) {
        const size_t colon = language.find(':');
        // "de::en" yields "de" and "en".
        if (const std::string_view entry = language.substr(0, colon); !entry.empty()) names.emplace_back(entry);
        if (colon == std::string_view::npos) break;
        language.remove_prefix(colon + 1);
    }
    return names;
}

std::vector<std::string> namesOfSystemLocales(std::span<const SystemLocale> locales) {
    std::vector<std::string> names;
    for (const SystemLocale& locale : locales) {
        if (locale.language.empty()) continue;
        names.push_back(locale.country.empty() ? locale.language : locale.language + "_" + locale.country);
    }
    return names;
}

}  // namespace plat::detail
