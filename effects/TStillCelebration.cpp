/*
 * Draws a fixed ring of stars, or two for the top level, until the clock passes a set span. The
 * first draw starts the sound and the clock and goes straight on to show the stars. The end is
 * checked before the picture, so the celebration finishes even when no star picture is loaded.
 */
#include "effects/TStillCelebration.h"

#include "app/Globals.h"
#include "app/Loudness.h"

namespace {

// The ring's centre and half-axes, unscaled: around the title and the level name.
constexpr float CentreX = 480.0f;
constexpr float CentreY = 460.0f;
constexpr float RadiusX = 420.0f;
constexpr float RadiusY = 300.0f;
constexpr int32_t TopLevelPieces = 10;

}  // namespace

std::shared_ptr<TStillCelebration> TStillCelebration::build(int32_t pieces, int32_t lastsMs) {
    auto still = std::make_shared<TStillCelebration>();
    // 9 pieces give 18 stars and 10 give 40. Count stays even, so big and small stars alternate
    // without a break where a ring closes.
    still->Count = pieces * (pieces >= TopLevelPieces ? 4 : 2);
    still->LastsMs = lastsMs;
    return still;
}

void TStillCelebration::draw() {
    if (Status == 0) {
        PlayFanfare();
        StartTime = plat::clockMs();
        Status = 1;
    }
    if (Status != 1) return;
    if (plat::msBetween(StartTime, plat::clockMs()) >= LastsMs) {
        Status = 2;
        return;
    }
    if (!StarShowerImage) return;
    const float g = GlobalScale;
    plat::useOpacity(1.0f);
    plat::useTurn(0.0f);
    for (int32_t i = 0; i < Count; ++i) {
        // Evenly round the ring, every other star smaller; the second ring of
        // the top level lies inside the first.
        const bool inner = i >= Count / 2 && Count >= 4 * TopLevelPieces;
        const int32_t around = inner ? Count / 2 : Count;
        // With 40 stars each ring holds 20, 18 degrees apart. The inner ring is turned by half a
        // step, so star 20 stands at 9 degrees, between outer stars 0 and 1.
        const float angle = 360.0f * static_cast<float>(i % around) / static_cast<float>(around) +
                            (inner ? 180.0f / static_cast<float>(around) : 0.0f);
        const float reach = inner ? 0.8f : 1.0f;
        const float size = (i % 2 == 0 ? 0.7f : 0.45f) * (inner ? 0.8f : 1.0f);
        plat::useZoom(size * g, size * g);
        plat::drawPicture(*StarShowerImage, (CentreX + reach * RadiusX * plat::cosDeg(angle)) * g,
                          (CentreY + reach * RadiusY * plat::sinDeg(angle)) * g);
    }
    plat::useZoom(g, g);
}
