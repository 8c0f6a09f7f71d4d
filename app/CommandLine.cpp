#include "app/CommandLine.h"

#include "app/Version.h"

#include <algorithm>

namespace {

constexpr std::string_view UsageLine = "quilto [--help | --version]";

std::string usage(Language language) {
    const std::string line(UsageLine);
    if (language == Language::English) {
        return "Usage: " + line + "\n"
               "Quilto, a puzzle game: drag and turn the coloured pieces into the target shape\n"
               "before the time runs out. Without options the game window opens.\n"
               "\n"
               "  --help     show this help and exit\n"
               "  --version  show the version and exit\n"
               "\n"
               "The settings are kept in ~/.Quilto.ini.\n";
    }
    return "Aufruf: " + line + "\n"
           "Quilto, ein Legespiel: Ziehen und drehen Sie die bunten Teile in die\n"
           "Zielform, bevor die Zeit abläuft. Ohne Optionen öffnet sich das Spielfenster.\n"
           "\n"
           "  --help     diese Hilfe zeigen und beenden\n"
           "  --version  die Version zeigen und beenden\n"
           "\n"
           "Die Einstellungen stehen in ~/.Quilto.ini.\n";
}

std::string refusal(std::string_view argument, Language language) {
    const std::string named(argument);
    const std::string line(UsageLine);
    if (language == Language::English) {
        return "quilto: unknown option '" + named + "'\nUsage: " + line + "\n";
    }
    return "quilto: unbekannte Option „" + named + "“\nAufruf: " + line + "\n";
}

}  // namespace

std::optional<CommandLineAnswer> AnswerCommandLine(std::span<const std::string_view> arguments,
                                                   Language language) {
    if (arguments.empty()) return std::nullopt;
    const auto unknown = std::ranges::find_if(arguments, [](std::string_view argument) {
        return argument != "--help" && argument != "--version";
    });
    if (unknown != arguments.end()) return CommandLineAnswer{2, {}, refusal(*unknown, language)};
    if (arguments.front() == "--help") return CommandLineAnswer{0, usage(language), {}};
    return CommandLineAnswer{0, "quilto " + std::string(QuiltoVersion()) + "\n", {}};
}
