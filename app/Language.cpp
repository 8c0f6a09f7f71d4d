/*
 * Picks the player's language and looks texts up in it. The environment's locale names are matched
 * against the codes found among the embedded catalogue files, and the chosen code is then built
 * into a Language that holds its parsed catalogue. Each step falls back to English, which has no
 * catalogue and hands texts back as they came.
 */
#include "app/Language.h"

#include "app/EmbeddedFiles.h"
#include "platform/platform.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::string_view CatalogueFolder = "Locale/";
constexpr std::string_view CatalogueExtension = ".mo";

// The code of a built-in catalogue's file, or "" for any other file.
std::string_view catalogueCode(std::string_view file) {
    if (!file.starts_with(CatalogueFolder) || !file.ends_with(CatalogueExtension)) return {};
    file.remove_prefix(CatalogueFolder.size());
    file.remove_suffix(CatalogueExtension.size());
    return file;
}

std::string lowered(std::string_view text) {
    std::string out(text);
    // tolower is undefined for negative values, so bytes above 127 must arrive as unsigned char.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// language[_REGION][.codeset][@modifier] split into its lowered language and
// region.
struct LocaleName {
    std::string language;
    std::string region;
};

LocaleName parse(std::string_view name) {
    // "pt_BR.UTF-8" is cut to "pt_BR" here and ends as "pt" and "br"; a hyphen separates as well.
    name = name.substr(0, name.find_first_of(".@"));
    const size_t underscore = name.find_first_of("_-");
    if (underscore == std::string_view::npos) return {lowered(name), {}};
    return {lowered(name.substr(0, underscore)), lowered(name.substr(underscore + 1))};
}

}  // namespace

Language Language::build(std::string_view code) {
    for (const auto& file : embeddedFiles()) {
        // Files that are no catalogue have the code "", so an empty request must not match them.
        if (catalogueCode(file.name) != code || code.empty()) continue;
        // A catalogue that yields null is passed over, and the result then carries the code "en",
        // not the one asked for.
        if (auto catalogue = Catalogue::build({file.begin, static_cast<size_t>(file.end - file.begin)})) {
            return Language{std::string(code), std::move(catalogue)};
        }
    }
    return Language{std::string(SourceLanguage), nullptr};
}

std::string_view Language::translated(std::string_view context, std::string_view text) const {
    return catalogue ? catalogue->find(context, text) : text;
}

std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> codes;
    for (const auto& file : embeddedFiles()) {
        const std::string_view code = catalogueCode(file.name);
        if (!code.empty()) codes.emplace_back(code);
    }
    std::sort(codes.begin(), codes.end());
    // Added after the sort so that English stays first whatever the other codes are.
    codes.insert(codes.begin(), std::string(SourceLanguage));
    return codes;
}

std::string MatchLanguage(std::span<const std::string> preferred, std::span<const std::string> shipped) {
    // The player's order outranks the closeness of the match: a fallback for an earlier name beats
    // an exact match for a later one.
    for (const std::string& wanted : preferred) {
        const LocaleName asked = parse(wanted);
        if (asked.language.empty()) continue;
        const std::string* sameLanguage = nullptr;
        const std::string* languageAlone = nullptr;
        for (const std::string& code : shipped) {
            const LocaleName ours = parse(code);
            if (ours.language != asked.language) continue;
            // Returns the shipped spelling, since build() compares codes with case.
            if (ours.region == asked.region) return code;
            if (ours.region.empty() && !languageAlone) languageAlone = &code;
            if (!sameLanguage) sameLanguage = &code;
        }
        if (languageAlone) return *languageAlone;
        if (sameLanguage) return *sameLanguage;
    }
    return std::string(SourceLanguage);
}

Language LanguageOfEnvironment() {
    const std::vector<std::string> preferred = plat::preferredLanguages();
    return Language::build(MatchLanguage(preferred, ShippedLanguages()));
}
