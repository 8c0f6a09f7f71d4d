/*
 * Fixes each star's start and travel at random once, then works out its place, size, turn and
 * alpha from the clock on each draw, so the frame rate does not change the flight. The arrays
 * filled by build run in parallel and draw reads them by one index. The stars share one speed
 * control, set anew for one star after another.
 */
#include "effects/TStarShower.h"

#include "app/Globals.h"
#include "app/Loudness.h"
#include "platform/platform.h"

#include <algorithm>

namespace {

int32_t truncated(float v) { return static_cast<int32_t>(v); }

}  // namespace

std::shared_ptr<TStarShower> TStarShower::build(int32_t Count, int32_t Period, int32_t Spread) {
    const float g = GlobalScale;
    const float fall = static_cast<float>(screen_size) - 668.0f * g;
    auto shower = std::make_shared<TStarShower>();
    shower->Count = Count;
    shower->Period = Period;
    const auto n = static_cast<size_t>(std::max(Count, 0));
    shower->x.resize(n);
    shower->y.resize(n);
    shower->x_way.resize(n);
    shower->y_way.resize(n);
    for (size_t i = 0; i < n; ++i) {
        shower->x[i] = plat::randomInt(truncated(250.0f * g), truncated(750.0f * g));
        shower->y[i] = plat::randomInt(truncated(530.0f * g), truncated(680.0f * g));
        const float spread = g * static_cast<float>(Spread);
        shower->x_way[i] = plat::randomInt(truncated(-spread), truncated(spread));
        shower->y_way[i] = truncated(fall * (0.5f + 0.5f * plat::randomReal(0.0f, 1.0f)));
    }
    return shower;
}

int32_t TStarShower::draw() {
    if (Status == 0) {
        PlayFanfare();
        SpeedControl = std::make_shared<TSpeedControl>();
        SpeedControl->Start();
        Status = 1;
        return 0;
    }
    if (Status != 1) return 0;

    const float g = GlobalScale;
    SpeedControl->UpdateTime();
    float lastEase = 0.0f;
    for (int32_t i = 0; i < Count; ++i) {
        const auto k = static_cast<size_t>(i);
        // Starts are spread evenly over one Period: with 10 stars and 1000 ms, star 3 starts at
        // 300 ms and the last at 900 ms, so the whole shower takes 1900 ms.
        const int32_t delay = truncated(static_cast<float>(i) * static_cast<float>(Period) / static_cast<float>(Count));
        // This overwrites the channels, so a star's GetValue calls must come before the next
        // star's UpdateStates.
        SpeedControl->UpdateStates(Period, delay);
        lastEase = SpeedControl->GetValue(0, 3);
        const float q = SpeedControl->GetValue(0, 6);
        const float p = SpeedControl->GetValue(0, 0);
        const float alpha = 1.0f - p * p;
        const float sx = p * g;
        // The sine runs through 1000 degrees in a flight, so the height shrinks to nothing and
        // changes sign several times while the width only grows: the tumbling.
        const float sy = p * g * plat::sinDeg(1000.0f * p);
        // Before its start a star has no size, after its end no alpha: nothing to draw.
        if (alpha <= 0.0f || sx == 0.0f || sy == 0.0f || !StarShowerImage) continue;
        plat::useOpacity(alpha);
        plat::useZoom(sx, sy);
        plat::useTurn(static_cast<float>(4 * x_way[k]) * p);
        plat::drawPicture(*StarShowerImage, static_cast<float>(x[k]) + static_cast<float>(x_way[k]) * p,
                          static_cast<float>(y[k]) + static_cast<float>(y_way[k]) * q);
    }
    plat::useOpacity(1.0f);
    plat::useZoom(g, g);
    plat::useTurn(0.0f);
    // lastEase is left by the star that starts last, so once it reaches 1 the other flights are
    // over too.
    if (Count > 0 && lastEase >= 1.0f) Status = 2;
    return 0;
}
