// What differs between the German and the English edition: the pictures that
// carry text, the manual and the quit question. Pictures of one edition share
// sizes and frame grids with the other's, so every coordinate holds for both;
// the title, the sounds and the music are the same in both.
#pragma once

#include "app/Language.h"

#include <string_view>

struct Edition {
    // Built-in picture names, "incbin::" included.
    std::string_view levelTitles;      // nine frames of 522 × 104, level 2 first
    std::string_view levelTitlesGlow;  // the same, glowing
    std::string_view iconCaptions;     // 3 × 3 frames of 166 × 166
    std::string_view solutionCaption;
    std::string_view backToMenu;       // two frames of 512 × 84: plain, glowing
    std::string_view pausePicture;     // the field's cover while paused, keyed on black
    // The manual's built-in name, which is also the name it is exported under.
    std::string_view manual;
    std::string_view quitQuestion;
    std::string_view yes;
    std::string_view no;
    // When no program could show the manual: the box's text, followed by the
    // manual's full path; and the text when it could not even be written.
    std::string_view manualNotOpened;
    std::string_view manualNotWritten;
};

const Edition& EditionOf(Language language);
// The edition of GameLanguage, the language chosen at start-up.
const Edition& CurrentEdition();
