// Decoding pictures. A picture decoded before the renderer exists keeps its
// surface and becomes a texture when it is first drawn.
#include "platform/sdl/SdlPictures.h"

#include <SDL_image.h>

#include <algorithm>

namespace plat {

Picture::Native::~Native() {
    if (sdl::tornDown) return;  // SDL_Quit freed them already
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (surface != nullptr) SDL_FreeSurface(surface);
}

namespace sdl {

std::optional<std::span<const uint8_t>> assetBytes(std::string_view name, std::vector<uint8_t>& storage) {
    if (auto bytes = builtinFile(name)) return bytes;
    if (name.starts_with(BuiltinPrefix)) return std::nullopt;
    auto file = readFile(std::string(name));
    if (!file) return std::nullopt;
    storage = std::move(*file);
    return std::span<const uint8_t>(storage);
}

namespace {

// RGBA with every pixel of exactly the mask colour made fully transparent
// (and black, so smoothing does not bleed the mask colour into the edges).
SDL_Surface* keyedOnMask(SDL_Surface* decoded, const uint8_t (&mask)[3]) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) return nullptr;
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    auto* pixels = static_cast<uint8_t*>(rgba->pixels);
    for (int y = 0; y < rgba->h; ++y) {
        uint8_t* p = pixels + static_cast<ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, p += 4) {
            if (p[0] == mask[0] && p[1] == mask[1] && p[2] == mask[2]) std::fill(p, p + 4, uint8_t{0});
        }
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    return rgba;
}

bool hasAlpha(SDL_Surface* surface) {
    return surface->format->Amask != 0 || SDL_HasColorKey(surface) == SDL_TRUE ||
           (surface->format->palette != nullptr &&
            std::any_of(surface->format->palette->colors,
                        surface->format->palette->colors + surface->format->palette->ncolors,
                        [](const SDL_Color& c) { return c.a != 255; }));
}

}  // namespace

SDL_Texture* textureOf(const Picture& picture) {
    auto* native = picture.native.get();
    if (native == nullptr) return nullptr;
    if (native->texture == nullptr && native->surface != nullptr && backend().renderer != nullptr) {
        native->texture = SDL_CreateTextureFromSurface(backend().renderer, native->surface);
        if (native->texture != nullptr) {
            SDL_SetTextureBlendMode(native->texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(native->texture, SDL_ScaleModeLinear);
            SDL_FreeSurface(native->surface);
            native->surface = nullptr;
        }
    }
    return native->texture;
}

}  // namespace sdl

PictureRef loadPicture(std::string_view name, int32_t frameWidth, int32_t frameHeight, int32_t frameCount) {
    std::vector<uint8_t> storage;
    const auto bytes = sdl::assetBytes(name, storage);
    if (!bytes || bytes->empty()) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (decoded == nullptr) return nullptr;
    SDL_Surface* ready = sdl::hasAlpha(decoded) ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0)
                                           : sdl::keyedOnMask(decoded, sdl::backend().draw.mask);
    SDL_FreeSurface(decoded);
    if (ready == nullptr) return nullptr;

    auto picture = std::make_shared<Picture>();
    picture->name = std::string(name);
    picture->width = ready->w;
    picture->height = ready->h;
    picture->frameWidth = frameWidth > 0 ? frameWidth : ready->w;
    picture->frameHeight = frameHeight > 0 ? frameHeight : ready->h;
    const int32_t cells = (ready->w / picture->frameWidth) * (ready->h / picture->frameHeight);
    picture->frameCount = frameCount > 0 ? std::min(frameCount, cells) : cells;
    picture->native = std::make_shared<Picture::Native>();
    picture->native->surface = ready;
    sdl::textureOf(*picture);  // at once when the renderer exists
    return picture;
}

void centreHandle(Picture& picture) {
    picture.handleX = static_cast<float>(picture.frameWidth) / 2.0f;
    picture.handleY = static_cast<float>(picture.frameHeight) / 2.0f;
}

void setMaskColour(uint8_t red, uint8_t green, uint8_t blue) {
    auto& mask = sdl::backend().draw.mask;
    mask[0] = red;
    mask[1] = green;
    mask[2] = blue;
}

}  // namespace plat
