// A page asks the browser, which knows the system's "reduce motion" setting.
#include "platform/platform.h"

#include <emscripten.h>

namespace plat {

namespace {

EM_JS(int, browserWantsLessMotion, (), {
    return typeof matchMedia === "function" && matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});

}  // namespace

bool desktopWantsLessMotion() { return browserWantsLessMotion() != 0; }

}  // namespace plat
