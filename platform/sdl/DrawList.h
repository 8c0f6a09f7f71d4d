// One frame's drawing, gathered until the present. Two lists that compare
// equal give the same pixels, so the present can leave an equal frame on the
// screen instead of rendering and swapping it again.
#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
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
    // The operations from `first` on, in order.
    void submit(SDL_Renderer* renderer, size_t first = 0) const;
    // One quad straight to the renderer, as the list submits it.
    static void submitQuad(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend,
                           const std::array<SDL_Vertex, 4>& corners);
    // The corners that lay a whole texture, untinted, on (left, top)-(left + w, top + h).
    static std::array<SDL_Vertex, 4> wholeTexture(float left, float top, float w, float h);
    void reset() { ops_.clear(); }
    bool operator==(const DrawList& other) const;

private:
    friend class StableLayer;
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

// The part that recent frames began with alike, rendered once into a texture
// of the window's size: a frame that starts with it draws that texture and
// only the rest of its list. Used only when the part begins by covering the
// whole window, so the texture holds exactly what the window would.
// A frame that changes only a little from one to the next (a bar growing by
// a pixel now and then) is held whole instead: the frames after it draw the
// texture and, clipped to the rectangle where they differ from it, their list.
class StableLayer {
public:
    void submit(SDL_Renderer* renderer, const DrawList& frame, const DrawList& previous);
    // The frame on the screen was left there for one more present.
    void frameKept() { ++kept_; }
    // Frames drawn from a whole frame held, since the start.
    int32_t patchedFrames() const { return patched_; }

private:
    bool build(SDL_Renderer* renderer, const DrawList& frame, size_t count, int width, int height);
    bool patch(SDL_Renderer* renderer, const DrawList& frame, int width, int height);

    SDL_Texture* texture_ = nullptr;
    int width_ = 0, height_ = 0;
    DrawList ops_;
    bool whole_ = false;  // ops_ is a whole frame, not the first part of one
    size_t lastCommon_ = 0;
    int32_t kept_ = 0;  // presents that kept the frame since the last one drawn
    int32_t patched_ = 0;
};

}  // namespace plat::sdl
