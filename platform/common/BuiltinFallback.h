// Where built-in files come from that are not in the program itself: a web
// page fetches its larger ones when they are first asked for. Internal to the
// platform; the game sees only builtinFile.
#pragma once

#include "platform/common/MediaInfo.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace plat::detail {

// Asked with the name below "incbin::" for a file the registry lacks; the
// bytes it returns must stay valid to the end of the program.
using BuiltinSource = std::function<std::optional<std::span<const uint8_t>>(std::string_view name)>;
void useBuiltinFallback(BuiltinSource source);
// The sizes of the pictures the fallback gives, known without their bytes:
// a picture drawn from its detailed version needs no plain file.
using BuiltinSizes = std::function<std::optional<PictureInfo>(std::string_view name)>;
void useBuiltinSizes(BuiltinSizes sizes);
// A built-in picture's sizes from the header of the file the program
// carries, else from the sizes given, without asking the fallback; nullopt
// when neither knows them.
std::optional<PictureInfo> builtinPictureSizes(std::string_view prefixedName);

}  // namespace plat::detail
