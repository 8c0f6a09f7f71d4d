// The user's folders from the shell, and the languages from the system's list
// of preferred languages. Nothing here reads the environment: a program
// started from a shortcut has no HOME, LANG or TMPDIR.
#include "platform/common/LocaleNames.h"
#include "platform/platform.h"
#include "platform/windows/WideText.h"

#include <SDL.h>

#include <memory>

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

namespace plat {

namespace {

std::string knownFolder(const KNOWNFOLDERID& id) {
    wchar_t* folder = nullptr;
    const HRESULT found = SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &folder);
    const std::unique_ptr<wchar_t, decltype(&CoTaskMemFree)> held(folder, &CoTaskMemFree);
    return SUCCEEDED(found) && folder != nullptr ? windows::utf8Text(folder) : std::string{};
}

// The temporary folder in its long form: the short one ("RUNNER~1") carries
// the "~" that the game refuses in a folder name.
std::string temporaryFolder() {
    wchar_t folder[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, folder);
    if (length == 0 || length > MAX_PATH) return {};
    const DWORD longLength = GetLongPathNameW(folder, nullptr, 0);
    if (longLength == 0) return windows::utf8Text(folder);
    std::wstring full(longLength, L'\0');
    const DWORD written = GetLongPathNameW(folder, full.data(), longLength);
    if (written == 0 || written >= longLength) return windows::utf8Text(folder);
    full.resize(written);
    return windows::utf8Text(full);
}

}  // namespace

std::string homeFolder() { return knownFolder(FOLDERID_Profile); }

std::string configFolder() { return knownFolder(FOLDERID_RoamingAppData); }

std::string dataFolder() { return knownFolder(FOLDERID_RoamingAppData); }

std::vector<std::string> temporaryFolders() { return {temporaryFolder(), homeFolder()}; }

std::vector<std::string> preferredLanguages() {
    std::vector<detail::SystemLocale> system;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> held(locales, &SDL_free);
    for (const SDL_Locale* locale = locales; locale != nullptr && locale->language != nullptr; ++locale) {
        system.push_back({locale->language, locale->country != nullptr ? locale->country : ""});
    }
    return detail::namesOfSystemLocales(system);
}

}  // namespace plat
