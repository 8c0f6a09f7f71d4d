// The options of the quilto command. They are answered before anything of the
// game starts, so --help and --version work without a display and open no window.
#pragma once

#include "app/Language.h"
#include "puzzle/PuzzleId.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

struct CommandLineAnswer {
    int32_t exitCode = 0;
    std::string out;  // for standard output
    std::string err;  // for standard error
};

// nullopt when the game starts: without arguments, or with a valid
// "--puzzle CODE" (or "--puzzle=CODE") alone. --help: the usage, status 0.
// --version: "quilto <version>", status 0; the first of the two decides.
// Everything is checked first, so "--help --bogus" is refused too: an unknown
// argument gives a line naming it and the usage line on standard error; a
// code that is no puzzle's, or a --puzzle without one or given twice, the
// reason; status 2 for all of them.
std::optional<CommandLineAnswer> AnswerCommandLine(std::span<const std::string_view> arguments,
                                                   const Language& language);
// The puzzle a valid command line names, if any.
std::optional<PuzzleId> PuzzleOfCommandLine(std::span<const std::string_view> arguments);
