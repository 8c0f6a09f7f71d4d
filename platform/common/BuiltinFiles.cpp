/*
 * Finds built-in files by their prefixed name, first in a registry and then through an optional
 * fallback. What the fallback delivers is registered, so a later request for it is met from the
 * registry. Sizes can be had without triggering that delivery.
 */
#include "platform/common/BuiltinFallback.h"
#include "platform/platform.h"

#include <map>

namespace plat {
namespace {
// A static inside a function is built on first use, so files can be registered even while other
// globals are still being initialised. The transparent comparison lets a string_view be looked up
// without making a string.
std::map<std::string, std::span<const uint8_t>, std::less<>>& registry() {
    static std::map<std::string, std::span<const uint8_t>, std::less<>> files;
    return files;
}
detail::BuiltinSource& fallback() {
    static detail::BuiltinSource source;
    return source;
}
detail::BuiltinSizes& sizesGiven() {
    static detail::BuiltinSizes sizes;
    return sizes;
}
}  // namespace

void detail::useBuiltinFallback(BuiltinSource source) { fallback() = std::move(source); }
void detail::useBuiltinSizes(BuiltinSizes sizes) { sizesGiven() = std::move(sizes); }

std::optional<detail::PictureInfo> detail::builtinPictureSizes(std::string_view prefixedName) {
    if (!prefixedName.starts_with(BuiltinPrefix)) return std::nullopt;
    const std::string_view name = prefixedName.substr(BuiltinPrefix.size());
    const auto found = registry().find(name);
    if (found != registry().end()) return pictureInfo(found->second);
    return sizesGiven() ? sizesGiven()(name) : std::nullopt;
}

void registerBuiltinFile(std::string_view name, std::span<const uint8_t> bytes) {
    // Only the span is stored, so the bytes must outlive the registry's use of them; a repeated
    // name replaces the earlier entry.
    registry().insert_or_assign(std::string(name), bytes);
}

std::optional<std::span<const uint8_t>> builtinFile(std::string_view prefixedName) {
    if (!prefixedName.starts_with(BuiltinPrefix)) return std::nullopt;
    const std::string_view name = prefixedName.substr(BuiltinPrefix.size());
    const auto found = registry().find(name);
    if (found != registry().end()) return found->second;
    if (!fallback()) return std::nullopt;
    const auto bytes = fallback()(name);
    // A miss is not recorded, so the fallback is asked again next time.
    if (bytes) registerBuiltinFile(name, *bytes);
    return bytes;
}

}  // namespace plat
