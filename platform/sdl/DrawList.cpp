#include "platform/sdl/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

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

std::array<SDL_Vertex, 4> DrawList::wholeTexture(float left, float top, float w, float h) {
    const SDL_Color white{255, 255, 255, 255};
    return {{{{left, top}, white, {0.0f, 0.0f}},
             {{left + w, top}, white, {1.0f, 0.0f}},
             {{left + w, top + h}, white, {1.0f, 1.0f}},
             {{left, top + h}, white, {0.0f, 1.0f}}}};
}

void DrawList::submit(SDL_Renderer* renderer, size_t first) const {
    for (size_t i = first; i < ops_.size(); ++i) {
        const Op& op = ops_[i];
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

namespace {

template <typename Ops>
size_t commonPrefix(const Ops& a, const Ops& b) {
    size_t n = 0;
    while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
    return n;
}

bool axisAligned(const std::array<SDL_Vertex, 4>& c) {
    return c[0].position.y == c[1].position.y && c[1].position.x == c[2].position.x &&
           c[2].position.y == c[3].position.y && c[3].position.x == c[0].position.x;
}

// A clear, or an unblended axis-aligned quad over the whole width x height.
template <typename Op>
bool coversAll(const Op& op, int width, int height) {
    if (op.clear) return true;
    if (op.blend != SDL_BLENDMODE_NONE) return false;
    const auto& c = op.corners;
    const float left = std::min(c[0].position.x, c[2].position.x), right = std::max(c[0].position.x, c[2].position.x);
    const float top = std::min(c[0].position.y, c[2].position.y), bottom = std::max(c[0].position.y, c[2].position.y);
    return axisAligned(c) && left <= 0.0f && top <= 0.0f && right >= static_cast<float>(width) &&
           bottom >= static_cast<float>(height);
}

// Rendering into a texture breaks ties between a pixel centre and a
// horizontal edge the other way from the window (the lower edge is inclusive
// there, the upper one here), and any slanted edge may meet one. A layer
// holds only axis-aligned quads whose horizontal edges meet no pixel centre
// after the rasteriser's move to 1/256 of a pixel.
template <typename Op>
bool sameInTexture(const Op& op) {
    if (op.clear) return true;
    const auto& c = op.corners;
    const auto onCentre = [](float y) { return std::lrint((y - 0.5f) * 256.0f) % 256 == 0; };
    return axisAligned(c) && !onCentre(c[0].position.y) && !onCentre(c[2].position.y);
}

// The pixels the quad may cover, with a pixel to spare for the rasteriser's
// rounding; null for a clear, which covers everything.
std::optional<SDL_Rect> reach(const auto& op) {
    if (op.clear) return std::nullopt;
    float left = op.corners[0].position.x, right = left, top = op.corners[0].position.y, bottom = top;
    for (const auto& corner : op.corners) {
        left = std::min(left, corner.position.x);
        right = std::max(right, corner.position.x);
        top = std::min(top, corner.position.y);
        bottom = std::max(bottom, corner.position.y);
    }
    const auto x0 = static_cast<int>(std::floor(left)) - 1, y0 = static_cast<int>(std::floor(top)) - 1;
    const auto x1 = static_cast<int>(std::ceil(right)) + 1, y1 = static_cast<int>(std::ceil(bottom)) + 1;
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// Where on the width x height area two lists of the same operations may give
// other pixels: the reach of every pair that differs, overlapping reaches
// joined, a few rectangles at most. Empty for equal lists; null when they
// cannot be set side by side or a clear differs.
using Patch = std::vector<SDL_Rect>;

template <typename Ops>
std::optional<Patch> difference(const Ops& a, const Ops& b, int width, int height) {
    if (a.size() != b.size()) return std::nullopt;
    constexpr size_t MostRects = 4;
    const SDL_Rect area{0, 0, width, height};
    Patch rects;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == b[i]) continue;
        for (const auto* op : {&a[i], &b[i]}) {
            auto r = reach(*op);
            if (!r) return std::nullopt;
            SDL_Rect inside{};
            if (!SDL_IntersectRect(&*r, &area, &inside)) continue;
            // Joined with every rectangle it meets, until it meets none.
            for (bool met = true; met;) {
                met = false;
                for (auto it = rects.begin(); it != rects.end(); ++it) {
                    if (SDL_HasIntersection(&*it, &inside)) {
                        SDL_UnionRect(&*it, &inside, &inside);
                        rects.erase(it);
                        met = true;
                        break;
                    }
                }
            }
            rects.push_back(inside);
            if (rects.size() > MostRects) {
                for (const auto& other : rects) SDL_UnionRect(&inside, &other, &inside);
                rects.assign(1, inside);
            }
        }
    }
    return rects;
}

// Drawing the layer and patching it pays while the patch stays this small.
bool smallPatch(const Patch& rects, int width, int height) {
    int64_t covered = 0;
    for (const auto& r : rects) covered += static_cast<int64_t>(r.w) * r.h;
    return covered * 8 <= static_cast<int64_t>(width) * height;
}

}  // namespace

bool StableLayer::patch(SDL_Renderer* renderer, const DrawList& frame, int width, int height) {
    const auto changed = difference(frame.ops_, ops_.ops_, width, height);
    if (!changed || !smallPatch(*changed, width, height)) return false;
    DrawList::submitQuad(renderer, texture_, SDL_BLENDMODE_NONE,
                         DrawList::wholeTexture(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)));
    // Inside each rectangle the list, from the quad that covers the window
    // on, lays down the frame's own pixels; outside them the frames agree.
    for (const SDL_Rect& clip : *changed) {
        SDL_RenderSetClipRect(renderer, &clip);
        for (const DrawList::Op& op : frame.ops_) {
            const auto r = reach(op);
            if (r && !SDL_HasIntersection(&*r, &clip)) continue;  // no pixel of it inside
            if (op.clear) {  // a clear would ignore the clip
                SDL_SetRenderDrawColor(renderer, op.colour.r, op.colour.g, op.colour.b, op.colour.a);
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(renderer, &clip);
            } else {
                DrawList::submitQuad(renderer, op.texture, op.blend, op.corners);
            }
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    ++patched_;
    return true;
}

bool StableLayer::build(SDL_Renderer* renderer, const DrawList& frame, size_t count, int width, int height) {
    if (texture_ == nullptr || width != width_ || height != height_) {
        if (texture_ != nullptr) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height);
        width_ = width;
        height_ = height;
        ops_.reset();
        whole_ = false;
        if (texture_ == nullptr) return false;
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    SDL_Texture* window = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, texture_) != 0) return false;
    ops_.ops_.assign(frame.ops_.begin(), frame.ops_.begin() + static_cast<ptrdiff_t>(count));
    whole_ = count == frame.ops_.size();
    ops_.submit(renderer);
    SDL_SetRenderTarget(renderer, window);
    return true;
}

void StableLayer::submit(SDL_Renderer* renderer, const DrawList& frame, const DrawList& previous) {
    const auto& ops = frame.ops_;
    const bool rested = kept_ >= 2;
    kept_ = 0;
    size_t common = commonPrefix(ops, previous.ops_);
    for (size_t i = 0; i < common; ++i) {
        if (!sameInTexture(ops[i])) common = i;
    }
    // Built only for a part that stayed alike two presents running: a part
    // that changes every frame would cost a build each time.
    const bool stable = common == lastCommon_;
    lastCommon_ = common;
    // The frame's area: the whole window, or the centred frame in full screen.
    SDL_Rect area{};
    SDL_RenderGetViewport(renderer, &area);
    const int width = area.w, height = area.h;
    const auto& held = ops_.ops_;
    const bool sized = texture_ != nullptr && width == width_ && height == height_;
    if (sized && whole_ && patch(renderer, frame, width, height)) return;
    size_t layered = 0;
    const bool holds = sized && !held.empty() && held.size() <= ops.size() && commonPrefix(ops, held) == held.size();
    // A frame that changes a little after a rest (not one that moves every
    // frame, which would pay for a layer each time), every operation the same
    // in a texture: held whole for the frames after it.
    const auto little = [&] {
        if (!rested) return false;
        const auto changed = difference(ops, previous.ops_, width, height);
        return changed && smallPatch(*changed, width, height) && ops.size() >= 2 &&
               coversAll(ops.front(), width, height) &&
               std::all_of(ops.begin(), ops.end(), [](const auto& op) { return sameInTexture(op); });
    };
    if (holds && !(stable && common > held.size())) {
        layered = held.size();
    } else if (stable && common >= 2 && common < ops.size() && coversAll(ops.front(), width, height) &&
               build(renderer, frame, common, width, height)) {
        layered = common;
    } else if (little() && build(renderer, frame, ops.size(), width, height)) {
        layered = ops.size();
    }
    if (layered > 0) {
        DrawList::submitQuad(renderer, texture_, SDL_BLENDMODE_NONE,
                             DrawList::wholeTexture(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)));
    }
    frame.submit(renderer, layered);
}

}  // namespace plat::sdl
