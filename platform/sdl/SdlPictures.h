// Pictures inside the SDL backend.
#pragma once

#include "platform/sdl/SdlState.h"

namespace plat::sdl {

// The picture's texture, made from its kept surface once a renderer exists;
// null while there is none.
SDL_Texture* textureOf(const Picture& picture);

}  // namespace plat::sdl
