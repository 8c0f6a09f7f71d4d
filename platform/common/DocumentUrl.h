#pragma once

#include <string>

namespace plat::detail {
// What "open a document" hands to the system: an existing file as an
// absolute file URL, anything else as it was given.
std::string documentUrl(const std::string& path);
}  // namespace plat::detail
