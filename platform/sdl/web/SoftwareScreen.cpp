// A page draws with WebGL or not at all: nothing to hand over.
#include "platform/sdl/SoftwareScreen.h"

namespace plat::sdl {

SDL_Renderer* softwareScreenRenderer(SDL_Window*) { return nullptr; }
void showSoftwareScreen(SDL_Window*) {}

}  // namespace plat::sdl
