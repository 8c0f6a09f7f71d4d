// A page's folders live in its own file system, the home kept in the
// browser's storage (QuiltoPage); the languages are the browser's.
#include "platform/common/LocaleNames.h"
#include "platform/platform.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>

namespace plat {

namespace {

// navigator.languages ("pt-BR", "de"), one a line; malloc'd for the caller.
EM_JS(char*, browserLanguages, (), {
    const list = navigator.languages || [navigator.language || ""];
    return stringToNewUTF8(list.join("\n"));
});

}  // namespace

std::string homeFolder() {
    const char* home = std::getenv("HOME");
    return home != nullptr ? home : "";
}

std::string configFolder() {
    const std::string home = homeFolder();
    return home.empty() ? "" : home + "/.config";
}

std::vector<std::string> temporaryFolders() { return {"/tmp"}; }

std::vector<std::string> preferredLanguages() {
    const std::unique_ptr<char, decltype(&std::free)> held(browserLanguages(), &std::free);
    std::vector<detail::SystemLocale> locales;
    std::string_view rest = held ? held.get() : "";
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view tag = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        const size_t dash = tag.find('-');
        locales.push_back({std::string(tag.substr(0, dash)),
                           dash == std::string_view::npos ? "" : std::string(tag.substr(dash + 1))});
    }
    return detail::namesOfSystemLocales(locales);
}

}  // namespace plat
