// What the player reads about a code that is no puzzle's.
#pragma once

#include "app/Language.h"
#include "puzzle/PuzzleId.h"

#include <string>

// One sentence without a final line break, in the language.
std::string CodeProblemText(const CodeReading& reading, const Language& language);
