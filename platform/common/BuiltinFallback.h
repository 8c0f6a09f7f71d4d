// Where built-in files come from that are not in the program itself: a web
// page fetches its larger ones when they are first asked for. Internal to the
// platform; the game sees only builtinFile.
#pragma once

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

}  // namespace plat::detail
