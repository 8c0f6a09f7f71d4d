/*
 * Answers the command line when it asks for something, printing the texts and returning the exit
 * code without starting the game; otherwise hands over to QuiltoMain, which never returns.
 */
#include "app/CommandLine.h"
#include "app/StartUp.h"
#include "platform/platform.h"

#include <cstdio>
#include <string_view>
#include <vector>

int main(int argc, char** argv) {
    plat::ignoreClosedOutput();
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    if (const auto answer = AnswerCommandLine(arguments, LanguageOfEnvironment())) {
        plat::useStartingConsole();
        std::fputs(answer->out.c_str(), stdout);
        std::fputs(answer->err.c_str(), stderr);
        return answer->exitCode;
    }
    QuiltoMain();
}
