// What differs between the languages: the pictures that carry text, the
// manual and the texts of the quit question and the message boxes. Pictures of
// every language share sizes and frame grids with the German ones, so every
// coordinate holds for all; the title, the sounds and the music are shared.
#pragma once

#include "app/Language.h"

#include <string>
#include <string_view>

struct Edition {
    // Built-in picture names, "incbin::" included.
    std::string levelTitles;      // nine frames of 522 × 104, level 1 (2 pieces) first
    std::string levelTitlesGlow;  // the same, glowing
    std::string iconCaptions;     // 3 × 3 frames of 166 × 166
    std::string solutionCaption;
    std::string backToMenu;       // two frames of 512 × 84: plain, glowing
    std::string pausePicture;     // the field's cover while paused, keyed on black
    // The manual's built-in name, which is also the name it is exported under.
    std::string manual;
    std::string quitQuestion;
    std::string yes;
    std::string no;
    // The boxes when the manual cannot be shown: no program to open it, or the
    // one there reported a failure (each naming the manual's full path), or it
    // could not even be written.
    std::string manualNotOpened;
    std::string manualOpenerFailed;
    std::string manualNotWritten;
    std::string ok;  // the button of those boxes
};

Edition EditionOf(const Language& language);
// The edition of GameLanguage, the language chosen at start-up.
Edition CurrentEdition();

// text with its "%s" replaced by value (texts keep a C-style placeholder so
// that msgfmt checks every translation has it).
std::string WithValue(std::string_view text, std::string_view value);
