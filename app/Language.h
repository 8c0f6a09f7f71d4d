// The language of everything the player reads: pictures with text, the quit
// question, message boxes, the manual and the command-line help. Chosen once
// from the locale; German unless the locale asks for English.
#pragma once

#include <cstdint>
#include <string_view>

enum class Language : uint8_t { German, English };

// The first of LC_ALL, LC_MESSAGES and LANG that is set and not empty decides,
// as the C library does: a value starting with "en" gives English, any other
// value (and none at all) German.
Language LanguageFromLocale(std::string_view lcAll, std::string_view lcMessages,
                            std::string_view lang);
// The same, read from the process environment through the seam.
Language LanguageOfEnvironment();
