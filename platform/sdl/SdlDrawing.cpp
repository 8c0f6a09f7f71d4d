// The drawing state machine. Pictures and rectangles are both one quad under
// the current transform, drawn with SDL_RenderGeometry so that rotation,
// mirroring, tint and alpha need no special cases.
#include "platform/sdl/SdlPictures.h"

#include <algorithm>
#include <array>
#include <cmath>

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

// Quad over the frame rectangle (left, top)-(right, bottom) in handle-relative
// units, with texture coordinates (u0, v0)-(u1, v1).
void drawQuad(SDL_Texture* texture, float x, float y, float left, float top, float right, float bottom,
              float u0, float v0, float u1, float v1) {
    const SDL_Color colour = vertexColour();
    const Transform t = Transform::current();
    const std::array<SDL_Vertex, 4> vertices{{
        {t.place(x, y, left, top), colour, {u0, v0}},
        {t.place(x, y, right, top), colour, {u1, v0}},
        {t.place(x, y, right, bottom), colour, {u1, v1}},
        {t.place(x, y, left, bottom), colour, {u0, v1}},
    }};
    static constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(backend().renderer, texture, vertices.data(), static_cast<int>(vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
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
    SDL_Texture* texture = sdl::textureOf(picture);
    if (texture == nullptr || picture.frameWidth <= 0 || picture.frameHeight <= 0) return;
    const int32_t columns = picture.width / picture.frameWidth;
    if (columns <= 0) return;
    const float fw = static_cast<float>(picture.frameWidth);
    const float fh = static_cast<float>(picture.frameHeight);
    const float left = static_cast<float>(frame % columns) * fw;
    const float top = static_cast<float>(frame / columns) * fh;
    const float w = static_cast<float>(picture.width);
    const float h = static_cast<float>(picture.height);
    SDL_SetTextureBlendMode(texture, blendMode());
    drawQuad(texture, x, y, -picture.handleX, -picture.handleY, fw - picture.handleX, fh - picture.handleY,
             left / w, top / h, (left + fw) / w, (top + fh) / h);
}

void fillRect(float x, float y, float w, float h) {
    auto* renderer = backend().renderer;
    if (renderer == nullptr) return;
    SDL_SetRenderDrawBlendMode(renderer, blendMode());
    drawQuad(nullptr, x, y, 0.0f, 0.0f, w, h, 0.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace plat
