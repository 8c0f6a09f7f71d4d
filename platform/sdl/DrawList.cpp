#include "platform/sdl/DrawList.h"

#include <cstring>

namespace plat::sdl {

namespace {

bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

void DrawList::clear(SDL_Color colour) {
    ops_.clear();
    Op op;
    op.clear = true;
    op.colour = colour;
    ops_.push_back(std::move(op));
}

void DrawList::quad(std::shared_ptr<const void> keep, SDL_Texture* texture, SDL_BlendMode blend,
                    const std::array<SDL_Vertex, 4>& corners) {
    Op op;
    op.keep = std::move(keep);
    op.texture = texture;
    op.blend = blend;
    op.corners = corners;
    ops_.push_back(std::move(op));
}

void DrawList::submitQuad(SDL_Renderer* renderer, SDL_Texture* texture, SDL_BlendMode blend,
                          const std::array<SDL_Vertex, 4>& corners) {
    static constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    if (texture != nullptr) {
        SDL_SetTextureBlendMode(texture, blend);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, blend);
    }
    SDL_RenderGeometry(renderer, texture, corners.data(), static_cast<int>(corners.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

void DrawList::submit(SDL_Renderer* renderer) const {
    for (const Op& op : ops_) {
        if (op.clear) {
            SDL_SetRenderDrawColor(renderer, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
            SDL_RenderClear(renderer);
        } else {
            submitQuad(renderer, op.texture, op.blend, op.corners);
        }
    }
}

bool DrawList::Op::operator==(const Op& other) const {
    // Bitwise on the corners: a position or colour that moved by any amount
    // may change a pixel.
    return clear == other.clear && sameColour(colour, other.colour) && texture == other.texture &&
           blend == other.blend && std::memcmp(corners.data(), other.corners.data(), sizeof(corners)) == 0;
}

bool DrawList::operator==(const DrawList& other) const { return ops_ == other.ops_; }

}  // namespace plat::sdl
