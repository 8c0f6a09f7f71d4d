// Boxes as dialogs in the page (QuiltoPage.ask): the browser's own cannot
// name their buttons. The game waits for the answer while the page runs on.
#include "platform/sdl/SdlModalBox.h"

#include "platform/sdl/SdlState.h"

#include <emscripten.h>

#include <string>

namespace plat::sdl {

namespace {

// The labels arrive separated by newlines; the answer is the chosen index.
EM_ASYNC_JS(int, askInPage, (const char* title, const char* text, const char* labels, int onReturn, int onEscape), {
    return await QuiltoPage.ask(UTF8ToString(title), UTF8ToString(text), UTF8ToString(labels).split("\n"),
                                onReturn, onEscape);
});

}  // namespace

bool inBoxChild() { return false; }

BoxAnswer showModalBox(BoxKind, std::string_view title, std::string_view text, std::span<const BoxButton> buttons) {
    std::string labels;
    int onReturn = -1, onEscape = -1;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (i > 0) labels += '\n';
        labels += buttons[i].label;
        if (buttons[i].onReturn) onReturn = static_cast<int>(i);
        if (buttons[i].onEscape) onEscape = static_cast<int>(i);
    }
    const std::string heading(title), body(text);
    const int chosen = askInPage(heading.c_str(), body.c_str(), labels.c_str(), onReturn, onEscape);
    // The key that answered went to the dialog, not to the game.
    SDL_FlushEvents(SDL_KEYDOWN, SDL_TEXTINPUT);
    if (chosen < 0 || static_cast<size_t>(chosen) >= buttons.size()) return {BoxAnswer::Outcome::Dismissed};
    return {BoxAnswer::Outcome::Chosen, static_cast<size_t>(chosen)};
}

}  // namespace plat::sdl
