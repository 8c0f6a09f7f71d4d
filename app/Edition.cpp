/*
 * Holds one constant table of texts and picture names per language and hands out references to
 * them. These stay valid for the whole run, as the tables are static and their views point at
 * literals.
 */
#include "app/Edition.h"

#include "app/Globals.h"

namespace {

// The initialisers have to follow the order of Edition's fields. The manual's name has no
// "incbin::" because ExportHelp also uses it as a file name and adds the built-in prefix itself.
constexpr Edition German{
    .levelTitles = "incbin::Images/NewLevelTitles.jpg",
    .levelTitlesGlow = "incbin::Images/NewLevelTitlesGlow.jpg",
    .iconCaptions = "incbin::Images/NewMenuTitles.png",
    .solutionCaption = "incbin::Images/NewShowSolution.jpg",
    .backToMenu = "incbin::Images/Back_to_Menu.jpg",
    .pausePicture = "incbin::Images/Pause.jpg",
    .manual = "Quilto-Referenz.html",
    .quitQuestion = "Wollen Sie das Programm beenden?",
    .yes = "Ja",
    .no = "Nein",
    .manualNotOpened = "Die Anleitung konnte nicht geöffnet werden: Es fand sich kein Programm, "
                       "das sie anzeigt.\nSie können sie selbst im Webbrowser öffnen:\n",
    .manualNotWritten = "Die Anleitung konnte nicht zum Lesen gespeichert werden.",
};

constexpr Edition English{
    .levelTitles = "incbin::Images/NewLevelTitles-en.jpg",
    .levelTitlesGlow = "incbin::Images/NewLevelTitlesGlow-en.jpg",
    .iconCaptions = "incbin::Images/NewMenuTitles-en.png",
    .solutionCaption = "incbin::Images/NewShowSolution-en.jpg",
    .backToMenu = "incbin::Images/Back_to_Menu-en.jpg",
    .pausePicture = "incbin::Images/Pause-en.jpg",
    .manual = "Quilto-Reference.html",
    .quitQuestion = "Do you want to quit the program?",
    .yes = "Yes",
    .no = "No",
    .manualNotOpened = "The manual could not be opened: no program to show it was found.\n"
                       "You can open it yourself in a web browser:\n",
    .manualNotWritten = "The manual could not be saved for viewing.",
};

}  // namespace

const Edition& EditionOf(Language language) { return language == Language::English ? English : German; }

// Looks at GameLanguage on each call, so a reference taken before the language changes stays with
// the old edition.
const Edition& CurrentEdition() { return EditionOf(GameLanguage); }
