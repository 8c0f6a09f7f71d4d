#include "app/Edition.h"

#include "app/Globals.h"

namespace {

constexpr Edition German{
    .levelTitles = "incbin::Images/NewLevelTitles.jpg",
    .levelTitlesGlow = "incbin::Images/NewLevelTitlesGlow.jpg",
    .iconCaptions = "incbin::Images/NewMenuTitles.png",
    .solutionCaption = "incbin::Images/NewShowSolution.jpg",
    .backToMenu = "incbin::Images/Back_to_Menu.jpg",
    .manual = "Quilto-Referenz.html",
    .quitQuestion = "Wollen Sie das Programm beenden?",
    .yes = "Ja",
    .no = "Nein",
};

constexpr Edition English{
    .levelTitles = "incbin::Images/NewLevelTitles-en.jpg",
    .levelTitlesGlow = "incbin::Images/NewLevelTitlesGlow-en.jpg",
    .iconCaptions = "incbin::Images/NewMenuTitles-en.png",
    .solutionCaption = "incbin::Images/NewShowSolution-en.jpg",
    .backToMenu = "incbin::Images/Back_to_Menu-en.jpg",
    .manual = "Quilto-Reference.html",
    .quitQuestion = "Do you want to quit the program?",
    .yes = "Yes",
    .no = "No",
};

}  // namespace

const Edition& EditionOf(Language language) { return language == Language::English ? English : German; }

const Edition& CurrentEdition() { return EditionOf(GameLanguage); }
