// Opening a document with the program Windows associates with its type. The
// shell reports at once whether there is one and whether it started.
#include "platform/platform.h"
#include "platform/windows/ShellOpen.h"

namespace plat {

OpenResult openDocument(std::string_view path) { return windows::openWithShell(path); }

}  // namespace plat
