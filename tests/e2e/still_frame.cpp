// A still frame drawn through the SDL backend every frame: an opaque picture
// at a whole-pixel double scale, at a fractional scale and position and at
// scale 1, then filled rectangles whose edges fall at awkward fractions of a
// pixel (near pixel centres, near the rasteriser's 1/256 steps, scaled,
// growing upward, half transparent). Prints "ready" once many equal frames
// have been presented and runs until asked to quit. still_frame.sh
// screenshots it with and without the backend's shortcuts.
// With "resting", a frame like a puzzle nobody touches instead: the picture
// under everything, half-transparent tiles and two bars that grow by a
// fraction of a pixel after every few equal frames, in corners apart, until
// they stop; "ready" once they have stood still for a while.
//   still_frame OPAQUE_PICTURE [resting]
#include "platform/platform.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <string_view>

namespace {

constexpr int32_t Size = 512;
constexpr int32_t Cell = 16;

// Fractions next to where coverage changes: pixel centres (0.5) and the
// rasteriser's rounding to 1/256 around them.
constexpr std::array<float, 12> Awkward{0.0f,          0.5f,          0.5f - 1.0f / 512, 0.5f + 1.0f / 512,
                                        0.5f + 1.0f / 1024, 0.5f - 1.0f / 1024, 0.5f + 3.0f / 1024,
                                        0.5f - 3.0f / 1024, 1.0f / 512, 1.0f - 1.0f / 512, 0.25f, 0.75f};

void drawPictures(const plat::Picture& opaque) {
    plat::useTurn(0.0f);
    plat::useOpacity(1.0f);
    plat::useColour(255, 255, 255);
    plat::useZoom(2.0f, 2.0f);
    plat::drawPicture(opaque, -100.0f, -60.0f);
    plat::useZoom(0.37f, 0.43f);
    plat::drawPicture(opaque, 20.3f, 30.7f);
    plat::useZoom(1.0f, 1.0f);
    plat::drawPicture(opaque, 300.0f, 260.0f);
    plat::useColour(200, 150, 255);
    plat::drawPicture(opaque, 250.5f, 300.25f);
}

void drawRectangles() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    plat::useTurn(0.0f);
    plat::useZoom(1.0f, 1.0f);
    plat::useOpacity(1.0f);
    int32_t k = 0;
    for (int32_t row = 0; row < Size / Cell; ++row) {
        for (int32_t column = 0; column < Size / Cell; ++column, ++k) {
            // The first cells take the awkward fractions in every pairing,
            // the rest random ones.
            const auto pick = [&](int32_t i) { return k < 144 ? Awkward[static_cast<size_t>(i) % Awkward.size()] : unit(random); };
            const float fx = pick(k), fy = pick(k / 12), fw = pick(k + 5), fh = pick(k / 12 + 7);
            const float zoom = k % 3 == 0 ? 0.75f : 1.0f;
            const float up = k % 2 == 0 ? 1.0f : -1.0f;
            plat::useZoom(zoom, zoom);
            plat::useColour(static_cast<uint8_t>(90 + k % 160), 220, static_cast<uint8_t>(255 - k % 200));
            plat::useOpacity(k % 4 == 0 ? 0.6f : 1.0f);
            if (k % 5 == 0) continue;  // some background left bare
            const float x = static_cast<float>(column * Cell + 2) + fx;
            const float y = static_cast<float>(row * Cell + (up > 0 ? 2 : 14)) + fy;
            plat::fillRect(x, y, (9.0f + fw) / zoom, up * (9.0f + fh) / zoom);
        }
    }
}

// Every edge on whole pixels or off pixel centres, as the puzzle's are.
void drawResting(const plat::Picture& opaque, int32_t frame) {
    plat::useTurn(0.0f);
    plat::useOpacity(1.0f);
    plat::useColour(255, 255, 255);
    plat::useZoom(2.0f, 2.0f);
    plat::drawPicture(opaque, -100.0f, -60.0f);
    plat::useZoom(1.0f, 1.0f);
    for (int32_t k = 0; k < 48; ++k) {
        plat::useColour(static_cast<uint8_t>(60 + k * 4), 200, static_cast<uint8_t>(250 - k * 3));
        plat::useOpacity(k % 3 == 0 ? 0.5f : 1.0f);
        plat::fillRect(static_cast<float>(24 + (k % 8) * 60), static_cast<float>(40 + (k / 8) * 70), 50.0f, 52.0f);
    }
    plat::useOpacity(1.0f);
    plat::useColour(255, 255, 255);
    plat::drawPicture(opaque, 380.0f, 300.0f);
    // Four equal frames, then a step; still from step 40 on.
    const float grown = static_cast<float>(std::min(frame / 5, 40)) * 1.37f;
    plat::useColour(255, 90, 0);
    plat::fillRect(470.0f, 500.0f, 30.0f, -grown);
    plat::useOpacity(0.6f);
    plat::useColour(0, 90, 255);
    plat::useZoom(1.5f, 1.5f);
    plat::fillRect(12.0f, 6.0f, 20.0f, grown / 3.0f);
    plat::useZoom(1.0f, 1.0f);
    // Over the second bar: the patch must lay it down again as well.
    plat::useOpacity(0.7f);
    plat::useColour(255, 255, 255);
    plat::useZoom(0.25f, 0.25f);
    plat::drawPicture(opaque, 30.0f, 20.0f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: still_frame OPAQUE_PICTURE\n");
        return 2;
    }
    plat::nameWindow("Quilto still frame");
    if (!plat::openWindow(Size, Size)) {
        std::fprintf(stderr, "still_frame: no window: %s\n", plat::windowError().c_str());
        return 1;
    }
    plat::useMaskColour(255, 0, 255);
    const auto opaque = plat::loadPicture(argv[1]);
    if (!opaque) {
        std::fprintf(stderr, "still_frame: cannot load %s\n", argv[1]);
        return 1;
    }
    if (argc > 2 && std::string_view(argv[2]) == "resting") {
        for (int32_t frame = 0; frame < 60 * 60 && !plat::takeQuitRequest(); ++frame) {
            drawResting(*opaque, frame);
            plat::presentFrame();
            if (frame == 260) {
                std::printf("ready\n");
                std::fflush(stdout);
            }
        }
        return 0;
    }
    for (int32_t frame = 0; frame < 60 * 60 && !plat::takeQuitRequest(); ++frame) {
        drawPictures(*opaque);
        drawRectangles();
        // Its lower edge meets pixel centres exactly.
        plat::useColour(255, 255, 255);
        plat::useZoom(0.37f, 0.41f);
        plat::drawPicture(*opaque, 300.3f, 30.7f);
        // Moving at first, then still: the frames before it stops share
        // everything else, which the backend may draw from a layer.
        plat::useZoom(1.0f, 1.0f);
        plat::useTurn(static_cast<float>(std::min(frame, 40)) * 2.5f);
        plat::useOpacity(0.8f);
        plat::drawPicture(*opaque, 100.0f + static_cast<float>(std::min(frame, 40)) * 3.3f, 200.0f);
        plat::presentFrame();
        if (frame == 60) {
            std::printf("ready\n");
            std::fflush(stdout);
        }
    }
    return 0;
}
