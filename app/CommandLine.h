// The options of the quilto command. They are answered before anything of the
// game starts, so --help and --version work without a display and open no window.
#pragma once

#include "app/Language.h"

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

// nullopt without arguments: the game starts. --help: the usage, status 0.
// --version: "quilto <version>", status 0. Anything else (checked first, so
// "--help --bogus" is refused too): a line naming the first unknown argument
// and the usage line on standard error, status 2.
std::optional<CommandLineAnswer> AnswerCommandLine(std::span<const std::string_view> arguments,
                                                   const Language& language);
