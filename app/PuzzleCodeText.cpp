#include "app/PuzzleCodeText.h"

#include "app/Edition.h"

std::string CodeProblemText(const CodeReading& reading, const Language& language) {
    switch (reading.problem) {
        case CodeProblem::Level:
            // Translators: a puzzle code refused; the code's first character is its level.
            return std::string(language.translated("puzzle code", "A puzzle code begins with its level, 1 to 9."));
        case CodeProblem::Character:
            return WithValue(
                // Translators: a puzzle code refused; %s is the character, quote it as your language does.
                language.translated("puzzle code",
                                    "Puzzle codes have no '%s': only digits and letters other than I, L, O and U."),
                std::string(1, reading.badCharacter));
        case CodeProblem::Check:
            return std::string(language.translated(
                // Translators: a puzzle code refused; its last character checks the others.
                "puzzle code", "This puzzle code does not add up: a character is mistyped."));
        case CodeProblem::Shape:
            break;
    }
    return std::string(language.translated(
        // Translators: a puzzle code refused; keep the example code as it stands.
        "puzzle code", "A puzzle code looks like 4-7KQX-M2PA: the level, then two groups of four."));
}
