#include "app/CommandLine.h"

#include "app/Edition.h"
#include "app/Version.h"
#include "platform/platform.h"

#include <algorithm>

namespace {

constexpr std::string_view UsageLine = "quilto [--help | --version]";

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
           "  --help     " + std::string(help) + "\n" +
           "  --version  " + std::string(version) + "\n" +
           "\n" + std::string(keys) + std::string(turns) +
           "\n" + WithValue(settings, plat::gameFileShown(plat::GameFile::Settings));
}

std::string refusal(std::string_view argument, const Language& language) {
    // Translators: %s is the argument as given; quote it as your language does.
    return WithValue(language.translated("command line", "quilto: unknown option '%s'\n"), argument) +
           usageLine(language);
}

}  // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(std::span<const std::string_view> arguments,
                                                   const Language& language) {
    if (arguments.empty()) return std::nullopt;
    const auto unknown = std::find_if(arguments.begin(), arguments.end(), [](std::string_view argument) {
        return argument != "--help" && argument != "--version";
    });
    if (unknown != arguments.end()) return CommandLineAnswer{2, {}, refusal(*unknown, language)};
    if (arguments.front() == "--help") return CommandLineAnswer{0, usage(language), {}};
    return CommandLineAnswer{0, "quilto " + std::string(QuiltoVersion()) + "\n", {}};
}
