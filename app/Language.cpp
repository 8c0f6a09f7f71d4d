#include "app/Language.h"

#include "platform/platform.h"

Language LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages,
                            std::string_view lang) {
    for (const std::string_view value : {lcAll, lcMessages, lang}) {
        if (value.empty()) continue;
        return value.starts_with("en") ? Language::English : Language::German;
    }
    return Language::German;
}

Language LanguageOfEnvironment() {
    return LanguageFromLocale(plat::environment("LC_ALL"), plat::environment("LC_MESSAGES"),
                              plat::environment("LANG"));
}
