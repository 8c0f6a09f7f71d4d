// A document opens in a new tab of the browser, from the page's own files.
#include "platform/platform.h"

#include <emscripten.h>

#include <string>

namespace plat {

namespace {

// 0 shown, 1 no such file, 2 the browser refused the tab.
EM_JS(int, openInTab, (const char* path), {
    return QuiltoPage.openFile(UTF8ToString(path));
});

}  // namespace

OpenResult openDocument(std::string_view path) {
    switch (openInTab(std::string(path).c_str())) {
        case 0: return OpenResult::Shown;
        case 1: return OpenResult::NoOpener;
        default: return OpenResult::OpenerFailed;
    }
}

}  // namespace plat
