// The language of everything the player reads: pictures with text, the quit
// question, message boxes, the manual and the command-line help. English is
// the language the texts are written in; every other language is a catalogue
// built into the program from po/<code>.po (see po/LINGUAS).
#pragma once

#include "app/Catalogue.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct Language {
    std::string code;  // "en", "de", "pt_BR": as in po/LINGUAS
    std::shared_ptr<const Catalogue> catalogue;  // none for English

    // The language of that code; English when the program has no such catalogue.
    static Language build(std::string_view code);

    // text in the language (the English text when it has no translation).
    std::string_view translated(std::string_view context, std::string_view text) const;
};

inline constexpr std::string_view SourceLanguage = "en";

// "en" and the code of every built-in catalogue, in a fixed order.
std::vector<std::string> ShippedLanguages();

// The first of the player's preferred locale names (as plat::preferredLanguages
// gives them) that names a shipped language: compared by language code, case
// aside, and by region where one of ours has it ("pt_BR"); a region we lack
// falls back to the language alone, else to another region of it ("de_AT" is
// German, "pt_PT" Brazilian Portuguese). English when none matches.
std::string MatchLanguage(std::span<const std::string> preferred, std::span<const std::string> shipped);

// The language of the player's environment, through the seam.
Language LanguageOfEnvironment();
