// Decoding pictures. Each is decoded on a worker and becomes a texture when
// it is first drawn (once a renderer exists). A picture whose header reads
// but whose pixels do not decode is returned and draws nothing.
#include "platform/sdl/SdlPictures.h"

#include "platform/common/MediaInfo.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>

namespace plat {

Picture::Native::~Native() {
    if (decoding.valid()) surface = decoding.get();
    // SDL_Quit destroyed the textures with their renderer, but a surface is
    // plain memory that only SDL_FreeSurface gives back.
    if (!sdl::tornDown) {
        if (texture != nullptr) SDL_DestroyTexture(texture);
        for (SDL_Texture* frame : frames) SDL_DestroyTexture(frame);
        if (scaled != nullptr) SDL_DestroyTexture(scaled);
    }
    if (surface != nullptr) SDL_FreeSurface(surface);
}

namespace sdl {

std::optional<std::span<const uint8_t>> assetBytes(std::string_view name, std::vector<uint8_t>& storage) {
    return detail::assetBytes(name, storage);
}

namespace {

// R, G, B, A in memory: the layout Mesa's llvmpipe stores, so an upload is a
// copy (about 4x quicker than ARGB8888, which it swizzles). SDL_image gives
// PNGs with alpha in it already.
constexpr Uint32 TextureFormat = SDL_PIXELFORMAT_ABGR8888;

// Every pixel of exactly the mask colour made fully transparent (and black,
// so smoothing does not bleed the mask colour into the edges). A picture
// with no such pixel is marked opaque by a blend mode of none.
SDL_Surface* keyedOnMask(SDL_Surface* decoded, const std::array<uint8_t, 3>& mask) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, TextureFormat, 0);
    if (rgba == nullptr) return nullptr;
    const uint32_t colour = ~rgba->format->Amask;
    const uint32_t key = SDL_MapRGB(rgba->format, mask[0], mask[1], mask[2]) & colour;
    if (SDL_MUSTLOCK(rgba)) SDL_LockSurface(rgba);
    bool keyed = false;
    for (int y = 0; y < rgba->h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch);
        for (int x = 0; x < rgba->w; ++x) {
            if ((row[x] & colour) == key) {
                row[x] = 0;
                keyed = true;
            }
        }
    }
    if (SDL_MUSTLOCK(rgba)) SDL_UnlockSurface(rgba);
    SDL_SetSurfaceBlendMode(rgba, keyed ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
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
    if (native->decoding.valid()) native->surface = native->decoding.get();
    if (native->texture == nullptr && native->surface != nullptr && backend().renderer != nullptr) {
        SDL_BlendMode surfaceBlend = SDL_BLENDMODE_BLEND;
        SDL_GetSurfaceBlendMode(native->surface, &surfaceBlend);
        native->opaque = surfaceBlend == SDL_BLENDMODE_NONE;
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

SDL_Texture* frameTextureOf(const Picture& picture, int32_t frame) {
    auto* native = picture.native.get();
    if (native == nullptr || picture.frameWidth <= 0 || picture.frameHeight <= 0) return nullptr;
    if (native->decoding.valid()) native->surface = native->decoding.get();
    if (native->frames.empty() && native->surface != nullptr && backend().renderer != nullptr) {
        SDL_Surface* whole = native->surface;
        SDL_BlendMode surfaceBlend = SDL_BLENDMODE_BLEND;
        SDL_GetSurfaceBlendMode(whole, &surfaceBlend);
        native->opaque = surfaceBlend == SDL_BLENDMODE_NONE;
        SDL_SetSurfaceBlendMode(whole, SDL_BLENDMODE_NONE);  // copied as it is
        const int32_t w = picture.frameWidth * picture.detail;
        const int32_t h = picture.frameHeight * picture.detail;
        const int32_t columns = std::max(1, picture.width / picture.frameWidth);
        for (int32_t f = 0; f < picture.frameCount; ++f) {
            SDL_Rect cell{(f % columns) * w, (f / columns) * h, w, h};
            SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, TextureFormat);
            SDL_Texture* texture = nullptr;
            if (part != nullptr && SDL_BlitSurface(whole, &cell, part, nullptr) == 0)
                texture = SDL_CreateTextureFromSurface(backend().renderer, part);
            if (part != nullptr) SDL_FreeSurface(part);
            if (texture != nullptr) {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            }
            native->frames.push_back(texture);
        }
        SDL_FreeSurface(whole);
        native->surface = nullptr;
    }
    return frame >= 0 && static_cast<size_t>(frame) < native->frames.size() ? native->frames[static_cast<size_t>(frame)]
                                                                            : nullptr;
}

SDL_Texture* scaledTextureOf(const Picture& picture, float sx, float sy, int32_t w, int32_t h) {
    auto* native = picture.native.get();
    SDL_Texture* source = textureOf(picture);
    if (source == nullptr) return nullptr;
    if (native->scaled != nullptr && native->scaledX == sx && native->scaledY == sy) return native->scaled;
    if (native->scaled != nullptr) SDL_DestroyTexture(native->scaled);
    auto* renderer = backend().renderer;
    native->scaled = SDL_CreateTexture(renderer, TextureFormat, SDL_TEXTUREACCESS_TARGET, w, h);
    native->scaledX = sx;
    native->scaledY = sy;
    if (native->scaled == nullptr) return nullptr;
    // Filtered once as the window would filter it every frame: the same
    // quad from the origin, so every pixel centre samples the same spot.
    SDL_Texture* window = SDL_GetRenderTarget(renderer);
    SDL_SetRenderTarget(renderer, native->scaled);
    DrawList::submitQuad(renderer, source, SDL_BLENDMODE_NONE,
                         DrawList::wholeTexture(0.0f, 0.0f, static_cast<float>(w), static_cast<float>(h)));
    SDL_SetRenderTarget(renderer, window);
    SDL_SetTextureScaleMode(native->scaled, SDL_ScaleModeNearest);
    return native->scaled;
}

}  // namespace sdl

namespace sdl {
namespace {

// Decoded, converted to RGBA and keyed on `mask` when it has no alpha of its own.
SDL_Surface* decodePicture(std::span<const uint8_t> bytes, const std::array<uint8_t, 3>& mask) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = IMG_Load_RW(stream, 1);
    if (decoded == nullptr) return nullptr;
    // Only keying finds a picture opaque; one with alpha of its own counts as blended.
    if (decoded->format->format == TextureFormat) {
        SDL_SetSurfaceBlendMode(decoded, SDL_BLENDMODE_BLEND);
        return decoded;
    }
    SDL_Surface* ready = nullptr;
    if (hasAlpha(decoded)) {
        ready = SDL_ConvertSurfaceFormat(decoded, TextureFormat, 0);
        if (ready != nullptr) SDL_SetSurfaceBlendMode(ready, SDL_BLENDMODE_BLEND);
    } else {
        ready = keyedOnMask(decoded, mask);
    }
    SDL_FreeSurface(decoded);
    return ready;
}

}  // namespace
}  // namespace sdl

PictureRef loadPicture(std::string_view name, int32_t frameWidth, int32_t frameHeight, int32_t frameCount) {
    auto storage = std::make_shared<std::vector<uint8_t>>();
    // The sizes come from the header at once; the pixels are decoded on a
    // worker, so the pictures loaded before the window decode while the
    // window and its renderer are being made. The first draw waits for them.
    const auto source = detail::pictureSource(name, *storage);
    if (!source) return nullptr;
    static const bool decoders = IMG_Init(IMG_INIT_JPG | IMG_INIT_PNG) != 0;  // once, before any worker
    (void)decoders;
    const auto& m = sdl::backend().draw.mask;
    const std::array<uint8_t, 3> mask{m[0], m[1], m[2]};  // the mask in force now, not at decoding

    // Sized as the plain picture, its pixels from the set in force.
    auto picture = detail::describePicture(name, source->info, frameWidth, frameHeight, frameCount);
    picture->native = std::make_shared<Picture::Native>();
    picture->detail = source->detail;
    picture->native->decoding = std::async(sdl::pictureDecoding(), [storage, span = source->pixels, mask] {
        return sdl::decodePicture(span, mask);
    });
    return picture;
}

void centreHandle(Picture& picture) {
    picture.handleX = static_cast<float>(picture.frameWidth) / 2.0f;
    picture.handleY = static_cast<float>(picture.frameHeight) / 2.0f;
}

void useMaskColour(uint8_t red, uint8_t green, uint8_t blue) {
    auto& mask = sdl::backend().draw.mask;
    mask[0] = red;
    mask[1] = green;
    mask[2] = blue;
}

}  // namespace plat
