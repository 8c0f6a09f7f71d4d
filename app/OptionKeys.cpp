/*
 * Carries the player's options between the settings lines and the globals. Two tables pair keys
 * with the globals they fill, and reading and writing both walk them, so the two directions keep
 * one spelling. The language and a missing motion line are handled apart. ChosenLanguage works
 * from LanguageChoice, so it reflects the file only after ReadOptions has run.
 */
#include "app/OptionKeys.h"

#include "app/Globals.h"
#include "platform/platform.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

namespace {

// An option of two words, the default's first.
struct Choice {
    std::string_view key;
    uint8_t* global;
    // Only words[1] turns the global to 1; other text reads as 0, the default.
    std::array<std::string_view, 2> words;
};

std::array<Choice, 4> choices() {
    return {{{"marks", &PieceMarks, {"0", "1"}},
             {"colours", &PieceColours, {"game", "colour-blind"}},
             {"calm", &CalmPlay, {"0", "1"}},
             {"motion", &ReducedMotion, {"full", "reduced"}}}};
}

struct Volume {
    std::string_view key;
    uint8_t* global;
};

std::array<Volume, 2> volumes() { return {{{"music_volume", &MusicVolume}, {"sounds_volume", &SoundsVolume}}}; }

constexpr uint8_t FullVolume = 100;
constexpr std::string_view SystemLanguage = "system";

bool shipped(std::string_view code) {
    const auto codes = ShippedLanguages();
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

}  // namespace

std::optional<uint8_t> VolumeOf(std::string_view text) {
    int32_t v = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to be the number: "50%" stops before its end, an empty text fails to
    // parse, and "101" is out of range.
    if (error != std::errc{} || end != text.data() + text.size() || v < 0 || v > FullVolume) return std::nullopt;
    // Half a step added before the whole-number division rounds to the nearest, halves up: 44
    // gives 54... no
    return static_cast<uint8_t>((v + VolumeStep / 2) / VolumeStep * VolumeStep);
}

void ReadOptions(const SettingsLines& lines) {
    for (const Choice& c : choices()) {
        const auto v = lines.value(c.key);
        *c.global = v && *v == c.words[1] ? 1 : 0;
    }
    // Has to follow the loop, which has just set motion to 0 for want of a line. A line with an
    // unknown word counts as present and keeps full motion.
    if (!lines.value("motion")) ReducedMotion = plat::desktopWantsLessMotion() ? 1 : 0;
    for (const Volume& v : volumes()) {
        const auto text = lines.value(v.key);
        *v.global = text ? VolumeOf(*text).value_or(FullVolume) : FullVolume;
    }
    const auto language = lines.value("language");
    LanguageChoice = language && shipped(*language) ? std::string(*language) : std::string(SystemLanguage);
}

void WriteOptions(SettingsLines& lines) {
    // A default also replaces a line that exists; otherwise the old value would come back at the
    // next read.
    for (const Choice& c : choices())
        if (*c.global != 0 || lines.value(c.key)) lines.set(c.key, c.words[*c.global == 1 ? 1 : 0]);
    for (const Volume& v : volumes())
        if (*v.global != FullVolume || lines.value(v.key)) lines.set(v.key, std::to_string(*v.global));
    if (LanguageChoice != SystemLanguage || lines.value("language")) lines.set("language", LanguageChoice);
}

Language ChosenLanguage() {
    return LanguageChoice == SystemLanguage ? LanguageOfEnvironment() : Language::build(LanguageChoice);
}
