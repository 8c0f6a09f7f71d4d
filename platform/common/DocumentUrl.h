#pragma once

#include <string>

namespace plat::detail {
// What "open a document" hands to the system: an existing file as an
// absolute file URL, anything else as it was given.
std::string documentUrl(const std::string& path);
// One byte of a path as a file URL holds it: unreserved bytes and '/' as they
// are, every other byte percent-encoded.
void appendUrlByte(std::string& url, char c);
}  // namespace plat::detail
