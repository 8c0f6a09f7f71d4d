// Whether a path names the same file from any current directory: "/…" on
// POSIX systems; "C:\…", "\\server\…" (either slash) on Windows. Defined
// with the file layer of the system.
#pragma once

#include <string_view>

namespace plat::detail {
bool isAbsolutePath(std::string_view path);
}  // namespace plat::detail
