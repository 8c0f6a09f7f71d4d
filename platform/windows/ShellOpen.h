// Opening a document with the program Windows associates with its type.
#pragma once

#include "platform/platform.h"

#include <cstdint>
#include <string_view>

namespace plat::windows {
OpenResult openWithShell(std::string_view path);
// What a failed ShellExecuteEx means, from both places it reports in: the
// shell's own code in hInstApp (32 or below on failure) and the last error.
// Wine gives a missing association as hInstApp 31 with error 193.
OpenResult shellFailure(intptr_t hInstApp, uint32_t lastError);
}  // namespace plat::windows
