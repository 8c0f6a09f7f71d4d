// One frame's drawing, gathered until the present. Two lists that compare
// equal give the same pixels, so the present can leave an equal frame on the
// screen instead of rendering and swapping it again.
#pragma once

#include <SDL.h>

#include <array>
#include <memory>
#include <vector>

namespace plat::sdl {

class DrawList {
public:
    // Anything drawn before a clear is covered by it: the list restarts.
    void clear(SDL_Color colour);
    // `keep` holds the texture's owner alive until the list is submitted and
    // while it is compared, so a texture pointer names one set of pixels.
    void quad(std::shared_ptr<const void> keep, SDL_Texture* texture, SDL_BlendMode blend,
              const std::array<SDL_Vertex, 4>& corners);
    void submit(SDL_Renderer* renderer) const;
    // One quad straight to the renderer, as the list submits it.
    static void submitQuad(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend,
                           const std::array<SDL_Vertex, 4>& corners);
    void reset() { ops_.clear(); }
    bool operator==(const DrawList& other) const;

private:
    struct Op {
        bool clear = false;
        SDL_Color colour{};
        std::shared_ptr<const void> keep;
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        std::array<SDL_Vertex, 4> corners{};
        bool operator==(const Op& other) const;
    };
    std::vector<Op> ops_;
};

}  // namespace plat::sdl
