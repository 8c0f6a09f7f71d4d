// The window's icon, decoded from a built-in or plain picture file.
#include "platform/sdl/SdlState.h"

#include <SDL_image.h>

namespace plat {

namespace sdl {

void applyWindowIcon() {
    auto& b = backend();
    if (b.window == nullptr || b.icon.empty()) return;
    std::vector<uint8_t> storage;
    const auto bytes = assetBytes(b.icon, storage);
    if (!bytes || bytes->empty()) return;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* picture = IMG_Load_RW(stream, 1);
    if (picture == nullptr) return;
    SDL_SetWindowIcon(b.window, picture);  // SDL keeps its own copy
    SDL_FreeSurface(picture);
}

}  // namespace sdl

void useWindowIcon(std::string_view pictureName) {
    sdl::backend().icon = std::string(pictureName);
    sdl::applyWindowIcon();
}

}  // namespace plat
