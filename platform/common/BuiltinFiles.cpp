/*
 * Keeps a process-wide table of named byte blocks. Names are stored without BuiltinPrefix, which a
 * lookup must carry. Only spans are kept, so the registered bytes must outlive their use;
 * registering a name again replaces its entry.
 */
#include "platform/platform.h"

#include <map>

namespace plat {
namespace {
std::map<std::string, std::span<const uint8_t>, std::less<>>& registry() {
    static std::map<std::string, std::span<const uint8_t>, std::less<>> files;
    return files;
}
}  // namespace

void registerBuiltinFile(std::string_view name, std::span<const uint8_t> bytes) {
    registry().insert_or_assign(std::string(name), bytes);
}

std::optional<std::span<const uint8_t>> builtinFile(std::string_view prefixedName) {
    if (!prefixedName.starts_with(BuiltinPrefix)) return std::nullopt;
    const auto found = registry().find(prefixedName.substr(BuiltinPrefix.size()));
    if (found == registry().end()) return std::nullopt;
    return found->second;
}

}  // namespace plat
