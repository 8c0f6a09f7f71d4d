#include "app/CommandLine.h"

#include "app/Edition.h"
#include "app/PuzzleCodeText.h"
#include "app/Version.h"
#include "platform/platform.h"

namespace {

constexpr std::string_view UsageLine = "quilto [--help | --version | --puzzle CODE]";
constexpr std::string_view PuzzleOption = "--puzzle";

std::string usageLine(const Language& language) {
    // Translators: the first line of --help and the last of an unknown option's answer; %s is
    // "quilto [--help | --version]".
    return WithValue(language.translated("command line", "Usage: %s\n"), UsageLine);
}

std::string usage(const Language& language) {
    const std::string_view about = language.translated(
        "command line",
        // Translators: --help, in lines of at most 79 characters.
        "Quilto, a puzzle game: drag the coloured pieces into the target shape and turn\n"
        "them to fit before the time runs out. Without options, the game window opens.\n");
    // Translators: --help, beside the option's name.
    const std::string_view help = language.translated("command line", "show this help and exit");
    const std::string_view version = language.translated("command line", "show the version and exit");
    // Translators: --help, beside "--puzzle CODE"; keep CODE as it stands there.
    const std::string_view puzzle = language.translated("command line", "start with the puzzle of CODE next");
    const std::string_view records = language.translated(
        "command line",
        // Translators: --help, in lines of at most 79 characters; the keys as your language's
        // keyboards label them. %s is the records file.
        "Records: R on the title shows the best time, the counts and the last times of\n"
        "every level, and today's puzzle of each level (the same for everyone). Every\n"
        "puzzle has a code such as 4-7KQX-M2PA: Ctrl+C on the solution or the records\n"
        "copies it, Ctrl+V on the title plays the copied code. The records are kept in\n"
        "%s.\n");
    const std::string_view keys = language.translated(
        "command line",
        // Translators: --help, in lines of at most 79 characters; the keys as your language's
        // keyboards label them.
        "Keys in the game:\n"
        "  F1              help: open the manual\n"
        "  M, S            music, sounds on or off\n"
        "  P, Pause        pause the puzzle\n"
        "  F11, Alt+Enter  full screen on or off\n"
        "  +, -            bigger, smaller window (not during a puzzle)\n"
        "  Ctrl+N          start again at level 1 (not during a puzzle)\n"
        "  Ctrl+Q          quit\n");
    const std::string_view turns = language.translated(
        "command line",
        // Translators: --help, continuing the list of keys above, in its columns.
        "  Space           turn the piece under the pointer, or the one you hold\n"
        "  Shift+Space, R  turn it the other way\n");
    // Translators: --help; %s is the settings file as the system names it (~/.Quilto.ini,
    // %USERPROFILE%\.Quilto.ini).
    const std::string_view settings = language.translated("command line", "Your settings are kept in %s.\n");
    return usageLine(language) + std::string(about) + "\n" +
           "  --help         " + std::string(help) + "\n" +
           "  --version      " + std::string(version) + "\n" +
           "  --puzzle CODE  " + std::string(puzzle) + "\n" +
           "\n" + std::string(keys) + std::string(turns) +
           "\n" + WithValue(records, plat::gameFileShown(plat::GameFile::Records)) +
           "\n" + WithValue(settings, plat::gameFileShown(plat::GameFile::Settings));
}

std::string refusal(std::string_view argument, const Language& language) {
    // Translators: %s is the argument as given; quote it as your language does.
    return WithValue(language.translated("command line", "quilto: unknown option '%s'\n"), argument) +
           usageLine(language);
}

// The code of a "--puzzle CODE" or "--puzzle=CODE" at `at`, and how many
// arguments it takes; nullopt when that argument is no --puzzle. A --puzzle
// with nothing after it has no code.
struct PuzzleArgument {
    std::optional<std::string_view> code;
    size_t taken = 1;
};

std::optional<PuzzleArgument> puzzleArgument(std::span<const std::string_view> arguments, size_t at) {
    const std::string_view argument = arguments[at];
    if (argument == PuzzleOption) {
        if (at + 1 < arguments.size()) return PuzzleArgument{arguments[at + 1], 2};
        return PuzzleArgument{};
    }
    if (argument.starts_with(PuzzleOption) && argument.substr(PuzzleOption.size()).starts_with('='))
        return PuzzleArgument{argument.substr(PuzzleOption.size() + 1), 1};
    return std::nullopt;
}

}  // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(std::span<const std::string_view> arguments,
                                                   const Language& language) {
    std::optional<std::string_view> answered;  // the first --help or --version
    bool puzzleGiven = false;
    for (size_t at = 0; at < arguments.size();) {
        const std::string_view argument = arguments[at];
        if (const auto puzzle = puzzleArgument(arguments, at)) {
            if (puzzleGiven || !puzzle->code) return CommandLineAnswer{2, {}, refusal(argument, language)};
            puzzleGiven = true;
            if (const CodeReading reading = ReadPuzzleCode(*puzzle->code); !reading.id) {
                const std::string said = WithValue(
                    // Translators: a line on standard error; %s says what is wrong with the puzzle code.
                    language.translated("command line", "quilto: %s\n"), CodeProblemText(reading, language));
                return CommandLineAnswer{2, {}, said};
            }
            at += puzzle->taken;
            continue;
        }
        if (argument != "--help" && argument != "--version") return CommandLineAnswer{2, {}, refusal(argument, language)};
        if (!answered) answered = argument;
        ++at;
    }
    if (!answered) return std::nullopt;
    if (*answered == "--help") return CommandLineAnswer{0, usage(language), {}};
    return CommandLineAnswer{0, "quilto " + std::string(QuiltoVersion()) + "\n", {}};
}

std::optional<PuzzleId> PuzzleOfCommandLine(std::span<const std::string_view> arguments) {
    for (size_t at = 0; at < arguments.size(); ++at)
        if (const auto puzzle = puzzleArgument(arguments, at); puzzle && puzzle->code)
            return ReadPuzzleCode(*puzzle->code).id;
    return std::nullopt;
}
