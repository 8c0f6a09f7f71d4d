// The built-in manual as the players of one system read it: it carries the
// paragraphs that name the settings files once for each system, marked
// <p data-system="posix"> and <p data-system="windows">.
#pragma once

#include "platform/platform.h"

#include <string>
#include <string_view>

// The manual with only `system`'s marked paragraphs, as plain <p>; the rest
// stays as it is.
std::string ManualForSystem(std::string_view html, plat::SystemFamily system);
