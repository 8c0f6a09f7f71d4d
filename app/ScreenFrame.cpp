/*
 * Shared drawing and waiting steps for the screen loops, working on the globals GlobalScale,
 * TimeLen and the loaded pictures. A missing picture is skipped, so a frame still gets drawn
 * without it.
 */
#include "app/ScreenFrame.h"

#include "app/Globals.h"
#include "app/Loudness.h"
#include "input/TRectMouseInteraction.h"

namespace {

// Goes through int32_t, so the fraction is cut off: 127.5 gives 127. The ramps below pass values
// from 0 to 255.
uint8_t channel(float value) { return static_cast<uint8_t>(static_cast<int32_t>(value)); }

int32_t scaled(float v) { return static_cast<int32_t>(v * GlobalScale); }

}  // namespace

Rgb PlayRampColour(float t) {
    if (t <= 0.5f) return {0, 255, 0};
    // Red climbs while green stays full: t = 0.625 gives 0.125 * 1020 = 127.5, so {127, 255, 0}.
    if (t <= 0.75f) return {channel((t - 0.5f) * 1020.0f), 255, 0};
    if (t < 1.0f) return {255, channel((1.0f - t) * 1020.0f), 0};
    return {255, 0, 0};
}

Rgb SolutionRampColour(float t) {
    if (t <= 0.5f) return {channel(t * 510.0f), 255, 0};
    if (t < 1.0f) return {255, channel((1.0f - t) * 510.0f), 0};
    return {255, 0, 0};
}

void DrawBackground() {
    const float s = GlobalScale;
    plat::useZoom(2.0f * s, 2.0f * s);
    if (Background) plat::drawPicture(*Background, 0.0f, 0.0f);
    // The zoom is shared state; without this reset, whatever is drawn next would come out at
    // double size.
    plat::useZoom(s, s);
}

void DrawTimeBar(Rgb colour) {
    const float s = GlobalScale;
    plat::useColour(colour[0], colour[1], colour[2]);
    // The negative height makes the bar grow upwards from its foot.
    plat::fillRect(972.0f * s, 942.0f * s, static_cast<float>(cell_size), -928.0f * TimeLen);
    DrawTimeTrack();
}

void DrawTimeTrack() {
    plat::useColour(255, 255, 255);
    if (TimeTrack) plat::drawPicture(*TimeTrack, static_cast<float>(screen_size), 0.0f);
}

void KeepMusicPlaying() {
    if (MusicOn == 1 && !plat::stillPlaying(MusicChannel)) StartMusic();
}

void WaitUntilReleased(std::initializer_list<int32_t> keys) {
    const auto anyHeld = [&] {
        for (const int32_t k : keys)
            if (plat::keyHeld(k)) return true;
        return false;
    };
    while (anyHeld()) plat::restBriefly();
}

std::shared_ptr<TRectMouseInteraction> BuildStartButton() {
    return TRectMouseInteraction::build(scaled(239.0f), scaled(564.0f), scaled(522.0f), scaled(104.0f));
}
