// Calendar, clipboard, the yes/no question, the end of the program and the
// environment.
#include "platform/sdl/SdlModalBox.h"
#include "platform/sdl/SdlState.h"

#include <SDL_image.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace plat {

using sdl::backend;

void restBriefly() { SDL_Delay(1); }

CalendarDay todayUtc() {
    using namespace std::chrono;
    const year_month_day today{floor<days>(system_clock::now())};
    return {static_cast<int32_t>(today.year()), static_cast<int32_t>(static_cast<unsigned>(today.month())),
            static_cast<int32_t>(static_cast<unsigned>(today.day()))};
}

void copyToClipboard(std::string_view text) { SDL_SetClipboardText(std::string(text).c_str()); }

std::string clipboardText() {
    char* text = SDL_GetClipboardText();  // "" rather than null when empty or failing
    if (text == nullptr) return {};
    std::string out(text);
    SDL_free(text);
    return out;
}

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
