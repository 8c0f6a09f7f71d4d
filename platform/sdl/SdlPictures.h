// Pictures inside the SDL backend.
#pragma once

#include "platform/sdl/SdlState.h"

namespace plat::sdl {

// The picture's texture, made from its kept surface once a renderer exists;
// null while there is none.
SDL_Texture* textureOf(const Picture& picture);
// The texture of one frame of a picture cut into frames, made like textureOf.
SDL_Texture* frameTextureOf(const Picture& picture, int32_t frame);
// The opaque picture's texture drawn once at (sx, sy) onto a w x h target,
// made or remade on demand; null when no target can be had.
SDL_Texture* scaledTextureOf(const Picture& picture, float sx, float sy, int32_t w, int32_t h);

}  // namespace plat::sdl
