// The drawing state machine. Pictures and rectangles are both one quad under
// the current transform, drawn with SDL_RenderGeometry so that rotation,
// mirroring, tint and alpha need no special cases. Quads are gathered into the
// frame's list and submitted at the present (SdlWindow.cpp).
#include "platform/sdl/SdlPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace plat {

namespace {

using sdl::backend;

// The current scale and rotation, worked out once per quad.
struct Transform {
    float sx, sy, cos, sin;

    static Transform current() {
        const auto& d = backend().draw;
        return {d.scaleX, d.scaleY, cosDeg(d.rotation), sinDeg(d.rotation)};
    }
    // Corner (u, v), measured from the handle, moved to (x, y).
    SDL_FPoint place(float x, float y, float u, float v) const {
        const float su = u * sx;
        const float sv = v * sy;
        return {x + su * cos - sv * sin, y + su * sin + sv * cos};
    }
};

SDL_Color vertexColour() {
    const auto& d = backend().draw;
    const float a = std::clamp(d.alpha, 0.0f, 1.0f);
    return {d.red, d.green, d.blue, static_cast<uint8_t>(std::lround(a * 255.0f))};
}

SDL_BlendMode blendMode() {
    return backend().draw.blend == Blend::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// Where the rasteriser puts a rectangle edge at `e`: it moves vertices to
// 1/256 of a pixel and covers the pixel centres between the edges, the left
// and the lower edge inclusive. Edges moved to that whole pixel cover the
// same pixels, and a bar that grows by less than a pixel stays equal.
double fixedPoint(float e) { return static_cast<double>(std::lrint((e - 0.5f) * 256.0f)) / 256.0; }
float columnEdge(float e) { return static_cast<float>(std::ceil(fixedPoint(e))); }
float rowEdge(float e) { return static_cast<float>(std::floor(fixedPoint(e)) + 1.0); }

// Quad over the frame rectangle (left, top)-(right, bottom) in handle-relative
// units, with texture coordinates (u0, v0)-(u1, v1), gathered into the frame.
// An opaque texture drawn at full opacity replaces what is below it exactly
// as blending would, without reading it.
void drawQuad(std::shared_ptr<const void> keep, SDL_Texture* texture, bool opaque, float x, float y, float left,
              float top, float right, float bottom, float u0, float v0, float u1, float v1) {
    auto& b = backend();
    const SDL_Color colour = vertexColour();
    const Transform t = Transform::current();
    std::array<SDL_Vertex, 4> corners{{
        {t.place(x, y, left, top), colour, {u0, v0}},
        {t.place(x, y, right, top), colour, {u1, v0}},
        {t.place(x, y, right, bottom), colour, {u1, v1}},
        {t.place(x, y, left, bottom), colour, {u0, v1}},
    }};
    if (b.drawEveryFrame) {
        sdl::DrawList::submitQuad(b.renderer, texture, blendMode(), corners);
        return;
    }
    if (texture == nullptr && t.sin == 0.0f) {
        for (auto& corner : corners) corner.position = {columnEdge(corner.position.x), rowEdge(corner.position.y)};
    }
    const bool replaces = opaque && b.draw.blend == Blend::Alpha && colour.a == 255;
    b.frame.quad(std::move(keep), texture, replaces ? SDL_BLENDMODE_NONE : blendMode(), corners);
}

bool whole(float v) { return std::floor(v) == v; }

// A whole opaque picture drawn untinted, unturned and enlarged or reduced
// onto whole pixels is copied from its once-filtered scaled texture: the
// same pixels for a fraction of the filtering. False when it does not apply,
// and when the texture's own pixels already meet the screen's one to one (a
// detailed picture at its scale): a copy would only hold the same pixels twice.
bool drawScaledCopy(const Picture& picture, float x, float y) {
    auto& b = backend();
    const auto& d = b.draw;
    const auto detail = static_cast<float>(picture.detail);
    if (b.drawEveryFrame || !picture.native->opaque || d.blend != Blend::Alpha || vertexColour().a != 255 ||
        d.red != 255 || d.green != 255 || d.blue != 255 || d.rotation != 0.0f || d.scaleX <= 0.0f ||
        d.scaleY <= 0.0f || (d.scaleX == detail && d.scaleY == detail) || picture.frameWidth != picture.width ||
        picture.frameHeight != picture.height) {
        return false;
    }
    const float left = x - picture.handleX * d.scaleX;
    const float top = y - picture.handleY * d.scaleY;
    const float w = static_cast<float>(picture.width) * d.scaleX;
    const float h = static_cast<float>(picture.height) * d.scaleY;
    if (!whole(left) || !whole(top) || !whole(w) || !whole(h)) return false;
    // Made the second time: filtering it once more costs about a frame,
    // which the very first frame of the program should not wait for.
    auto& native = *picture.native;
    if (native.scaled == nullptr && (native.seenX != d.scaleX || native.seenY != d.scaleY)) {
        native.seenX = d.scaleX;
        native.seenY = d.scaleY;
        return false;
    }
    SDL_Texture* scaled =
        sdl::scaledTextureOf(picture, d.scaleX, d.scaleY, static_cast<int32_t>(w), static_cast<int32_t>(h));
    if (scaled == nullptr) return false;
    b.frame.quad(picture.native, scaled, SDL_BLENDMODE_NONE, sdl::DrawList::wholeTexture(left, top, w, h));
    return true;
}

}  // namespace

void useColour(uint8_t red, uint8_t green, uint8_t blue) {
    auto& d = backend().draw;
    d.red = red;
    d.green = green;
    d.blue = blue;
}

void useOpacity(float alpha) { backend().draw.alpha = alpha; }
void useBlend(Blend blend) { backend().draw.blend = blend; }

void useZoom(float sx, float sy) {
    backend().draw.scaleX = sx;
    backend().draw.scaleY = sy;
}

void useTurn(float degrees) { backend().draw.rotation = degrees; }

void drawPicture(const Picture& picture, float x, float y, int32_t frame) {
    if (backend().renderer == nullptr || frame < 0 || frame >= picture.frameCount) return;
    if (picture.frameWidth <= 0 || picture.frameHeight <= 0) return;
    const bool cut = picture.frameWidth != picture.width || picture.frameHeight != picture.height;
    SDL_Texture* texture = cut ? sdl::frameTextureOf(picture, frame) : sdl::textureOf(picture);
    if (texture == nullptr) return;
    const float fw = static_cast<float>(picture.frameWidth);
    const float fh = static_cast<float>(picture.frameHeight);
    if (drawScaledCopy(picture, x, y)) return;
    drawQuad(picture.native, texture, picture.native->opaque, x, y, -picture.handleX, -picture.handleY, fw - picture.handleX,
             fh - picture.handleY, 0.0f, 0.0f, 1.0f, 1.0f);
}

void fillRect(float x, float y, float w, float h) {
    if (backend().renderer == nullptr) return;
    drawQuad(nullptr, nullptr, false, x, y, 0.0f, 0.0f, w, h, 0.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace plat
