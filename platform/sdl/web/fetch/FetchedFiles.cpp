// The page's larger built-in files (the 2x pictures, the sounds, the
// pictures of every language, the manuals) come from the server when the
// game first asks for one, so that the title shows after a small download.
// The plain pictures among them are sized from a table: at the 2x set only
// their 2x versions are fetched.
#include "platform/sdl/web/fetch/FetchedFiles.h"

#include "platform/common/BuiltinFallback.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

namespace plat::sdl {

namespace {

// The file's bytes in a malloc'd block, its size at *size; null when the
// server does not give it.
EM_ASYNC_JS(uint8_t*, fetchFile, (const char* name, int32_t* size), {
    const answer = await fetch("files/" + UTF8ToString(name));
    if (!answer.ok) return 0;
    const bytes = new Uint8Array(await answer.arrayBuffer());
    const block = _malloc(Math.max(1, bytes.length));
    HEAPU8.set(bytes, block);
    HEAP32[size >> 2] = bytes.length;
    return block;
});

std::optional<std::span<const uint8_t>> fetched(std::string_view name) {
    const auto names = fetchedFiles();
    if (!std::binary_search(names.begin(), names.end(), name)) return std::nullopt;
    int32_t size = 0;
    uint8_t* block = fetchFile(std::string(name).c_str(), &size);
    if (block == nullptr) return std::nullopt;
    // Kept to the end: the registry hands out views of it.
    static std::deque<std::vector<uint8_t>> kept;
    kept.emplace_back(block, block + size);
    std::free(block);
    return std::span<const uint8_t>(kept.back());
}

std::optional<detail::PictureInfo> sized(std::string_view name) {
    const auto pictures = fetchedPictures();
    const auto found = std::lower_bound(pictures.begin(), pictures.end(), name,
                                        [](const FetchedPicture& p, std::string_view n) { return p.name < n; });
    if (found == pictures.end() || found->name != name) return std::nullopt;
    return detail::PictureInfo{found->width, found->height, found->hasAlpha};
}

const bool installed = [] {
    detail::useBuiltinFallback(fetched);
    detail::useBuiltinSizes(sized);
    return true;
}();

}  // namespace

}  // namespace plat::sdl
