#include "app/Edition.h"

#include "app/Globals.h"

namespace {

// The German pictures keep the game's original names; every other language's
// carry its code before the extension, as the generator writes them.
std::string picture(const Language& language, std::string_view stem, std::string_view extension) {
    std::string name = "incbin::Images/" + std::string(stem);
    if (language.code != "de") name += "-" + language.code;
    return name + std::string(extension);
}

}  // namespace

Edition EditionOf(const Language& language) {
    Edition edition;
    edition.levelTitles = picture(language, "NewLevelTitles", ".jpg");
    edition.levelTitlesGlow = picture(language, "NewLevelTitlesGlow", ".jpg");
    edition.iconCaptions = picture(language, "NewMenuTitles", ".png");
    edition.solutionCaption = picture(language, "NewShowSolution", ".jpg");
    edition.backToMenu = picture(language, "Back_to_Menu", ".jpg");
    edition.pausePicture = picture(language, "Pause", ".jpg");
    edition.manual = language.translated("manual file name", "Quilto-Reference.html");
    edition.quitQuestion = language.translated("quit question", "Do you want to quit Quilto?");
    // Translators: the buttons of the quit question.
    edition.yes = language.translated("button", "Yes");
    edition.no = language.translated("button", "No");
    edition.manualNotOpened = language.translated(
        "message box",
        // Translators: a message box; %s is the manual's full path, on a line of its own.
        "The manual could not be opened: there is no program to show it.\n"
        "You can open it yourself in a web browser:\n%s");
    edition.manualOpenerFailed = language.translated(
        "message box",
        // Translators: a message box, when the desktop's opener ran but failed; %s is the
        // manual's full path, on a line of its own.
        "The manual could not be shown: the program that opens it reported a failure.\n"
        "You can open it yourself in a web browser:\n%s");
    edition.manualNotWritten = language.translated(
        // Translators: a message box, when no folder could take the manual.
        "message box", "The manual could not be saved anywhere, so it cannot be shown.");
    // Translators: the one button of those message boxes.
    edition.ok = language.translated("button", "OK");
    return edition;
}

Edition CurrentEdition() { return EditionOf(GameLanguage); }

std::string WithValue(std::string_view text, std::string_view value) {
    std::string out(text);
    if (const size_t at = out.find("%s"); at != std::string::npos) out.replace(at, 2, value);
    return out;
}
