// The game's version, one number kept in the CMake project; the command line,
// the package and the AppStream release all read it from there.
#pragma once

#include <string_view>

std::string_view QuiltoVersion();
