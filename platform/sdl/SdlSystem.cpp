// The yes/no question, the end of the program and the environment.
#include "platform/sdl/SdlModalBox.h"
#include "platform/sdl/SdlState.h"

#include <SDL_image.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace plat {

using sdl::backend;

void restBriefly() { SDL_Delay(1); }

bool askYesNo(std::string_view question, std::string_view yes, std::string_view no) {
    const std::array<sdl::BoxButton, 2> buttons{{{std::string(yes), true, false}, {std::string(no), false, true}}};
    const sdl::BoxAnswer answer = sdl::showModalBox(sdl::BoxKind::Information, "Quilto", question, buttons);
    return answer.outcome == sdl::BoxAnswer::Outcome::Chosen && answer.button == 0;
}

void atProgramEnd(std::function<void()> hook) { backend().endHooks.push_back(std::move(hook)); }

namespace {

void runEndHooks() {
    auto& b = backend();
    // A hook that ends the program again must not run the hooks twice.
    auto hooks = std::move(b.endHooks);
    b.endHooks.clear();
    for (auto hook = hooks.rbegin(); hook != hooks.rend(); ++hook) (*hook)();
}

}  // namespace

void sdl::endProgramWithoutDisplay(int status) {
    runEndHooks();
    sdl::closeAudio();
    // No static destructors: the pictures' textures live in a context on the
    // lost display, and SDL would talk to it once more on the way out.
    std::fflush(nullptr);
    std::_Exit(status);
}

void endProgram() {
    auto& b = backend();
    runEndHooks();
    sdl::closeAudio();
    if (b.renderer != nullptr) SDL_DestroyRenderer(b.renderer);
    if (b.window != nullptr) SDL_DestroyWindow(b.window);
    b.renderer = nullptr;
    b.window = nullptr;
    IMG_Quit();
    SDL_Quit();
    sdl::tornDown = true;
    sdl::leaveProcess();
}

std::string environment(std::string_view variable) {
    const char* value = std::getenv(std::string(variable).c_str());
    return value != nullptr ? value : "";
}

}  // namespace plat
