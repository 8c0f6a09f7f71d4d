/*
 * Lays out, hit-tests and draws a row of icons that swell under the pointer, one frame per show().
 * Each call tests the pointer against the row at rest, lets fade() move a common strength and
 * select() set a weight per icon, then sizes each icon by strength times weight. The press state
 * lives on between frames, and so does TopY, so the test uses the height the previous frame left
 * behind. The layout from NewGlobalScale() must exist before the first show(); build() sees to
 * that.
 */
#include "effects/TMacDockImitat_Horizontal.h"

#include "app/Globals.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// Either button counts, so a click ends only when both are up.
bool buttonHeld() { return plat::pointerButtonHeld(1) || plat::pointerButtonHeld(2); }

void draw(const plat::PictureRef& picture, float x, float y, int32_t frame) {
    if (picture) plat::drawPicture(*picture, x, y, frame);
}

plat::PictureRef loadSheet(const std::string& name, int32_t frameWidth, int32_t frameHeight,
                           int32_t frames) {
    auto sheet = plat::loadPicture(name, frameWidth, frameHeight, frames);
    if (sheet) plat::centreHandle(*sheet);
    return sheet;
}

}  // namespace

std::shared_ptr<TMacDockImitat_Horizontal> TMacDockImitat_Horizontal::build(
    int32_t width, int32_t iconCount, const std::string& iconSheet, int32_t frameWidth, int32_t frameHeight,
    const std::string& captionSheet) {
    auto bar = std::make_shared<TMacDockImitat_Horizontal>();
    bar->FrameCount = iconCount - 1;
    bar->Image = loadSheet(iconSheet, frameWidth, frameHeight, 0);
    if (!captionSheet.empty()) bar->Titels = loadSheet(captionSheet, frameWidth, frameHeight, 0);
    bar->FrameIndex.resize(static_cast<size_t>(std::max(iconCount, 0)));
    // Icon k starts on sheet frame k; further frames of the sheet appear only once an entry here
    // is changed.
    std::iota(bar->FrameIndex.begin(), bar->FrameIndex.end(), 0);
    // Divides the width by FrameCount + 1, so FrameCount has to be set before this.
    bar->NewGlobalScale(width, frameWidth, frameHeight);
    bar->AddZoom.assign(static_cast<size_t>(std::max(iconCount, 0)), 0.0f);
    bar->MemoSelectedFrame = -1;
    bar->SpeedControl = std::make_shared<TSpeedControl>();
    bar->ShadowFactor = 0.3f;
    return bar;
}

// GlobalScale enters both slot and icon width, so it cancels out of GeneralZoom apart from
// truncation. At scale 1, a width of 400 with five icons of 160 by 160 gives Interval 80,
// GeneralZoom 0.5 and TopY 80.
int32_t TMacDockImitat_Horizontal::NewGlobalScale(int32_t width, int32_t frameWidth, int32_t frameHeight) {
    const float g = GlobalScale;
    const int32_t n = FrameCount + 1;
    WholeWidth = static_cast<int32_t>(static_cast<float>(width) * g);
    HalfWidth = static_cast<int32_t>(static_cast<float>(WholeWidth) * 0.5f);
    FrameWidth = static_cast<int32_t>(static_cast<float>(frameWidth) * g);
    HalfFrameHeight = static_cast<int32_t>(static_cast<float>(frameHeight) * g * 0.5f);
    Interval = static_cast<float>(WholeWidth) * 1.0f / static_cast<float>(n);
    GeneralZoom = 1.0f * Interval / static_cast<float>(FrameWidth);
    TopY = static_cast<int32_t>(static_cast<float>(HalfFrameHeight) * GeneralZoom * 2.0f);
    return 0;
}

// The grid size is taken from the icon sheet; without one the captions stay as they were.
void TMacDockImitat_Horizontal::UseCaptions(const std::string& captionSheet) {
    if (!Image) return;
    Titels = loadSheet(captionSheet, Image->frameWidth, Image->frameHeight, 0);
}

// With Animation already 0, the next fade(false) continues a run instead of starting one from
// MemoAnimationZoom: 0 - 0 * ramp gives 0, which also clears the selection.
int32_t TMacDockImitat_Horizontal::StopAnimation() {
    Animation = 0;
    AnimationStartValue = 0.0f;
    AnimationFactor = 0.0f;
    return 0;
}

// Over the bar the fade rises to 1 from wherever it stood, elsewhere it falls
// to 0; each run takes 200 ms from the frame in which the mouse crossed.
void TMacDockImitat_Horizontal::fade(bool over) {
    const uint8_t wanted = over ? 1 : 0;
    if (Animation == wanted) {
        SpeedControl->UpdateTime();
        SpeedControl->UpdateStates(200, 0);
        const float ramp = SpeedControl->GetValue(0, 0);
        AnimationZoom = over ? AnimationStartValue + AnimationFactor * ramp
                             : AnimationStartValue - AnimationFactor * ramp;
        MemoAnimationZoom = AnimationZoom;
        // The selection outlives the pointer until the icons have shrunk, so the caption can fade
        // with them; the hidden dock waits for this -1 before it slides away.
        if (!over && AnimationZoom < 0.000001f) MemoSelectedFrame = -1;
        return;
    }
    if (over) MemoSelectedFrame = -1;
    // Starting from the last strength avoids a jump when the pointer turns back midway: leaving at
    // 0.6 falls by 0.6, and returning at 0.3 rises by the remaining 0.7.
    AnimationStartValue = MemoAnimationZoom;
    AnimationFactor = over ? 1.0f - MemoAnimationZoom : MemoAnimationZoom;
    AnimationZoom = MemoAnimationZoom;
    Animation = wanted;
    SpeedControl->Start();
}

// Selection and weights follow the row at rest, u pixels from its left end.
void TMacDockImitat_Horizontal::select(int32_t u) {
    const int32_t n = FrameCount + 1;
    // Stays within 0 to n - 1 only because show() admits u strictly between 0 and WholeWidth. With
    // n = 5, width 400 and u = 100 this is 500 / 400 = 1.
    const int32_t sel = n * u / WholeWidth;
    MemoSelectedFrame = sel;
    const auto distance = [&](int32_t k) {
        return std::fabs(static_cast<float>(u) - (static_cast<float>(k) + 0.5f) * Interval) / Interval;
    };
    // Distance counts in slots from the icon's centre: for u = 100 and Interval 80, icon 1 is 0.25
    // away and weighs 0.875, icon 0 gets 0.625, icon 2 gets 0.375 and icon 3 gets 0.
    AddZoom[static_cast<size_t>(sel)] = 1.0f - 0.5f * distance(sel);
    TopY = static_cast<int32_t>(static_cast<float>(HalfFrameHeight) *
                                ((1.0f - GeneralZoom) * AddZoom[static_cast<size_t>(sel)] + GeneralZoom) * 2.0f);
    for (const int32_t k : {sel + 1, sel + 2, sel - 1, sel - 2}) {
        if (k < 0 || k > n - 1) continue;
        AddZoom[static_cast<size_t>(k)] = 1.0f - 0.5f * std::min(2.0f, distance(k));
    }
}

int32_t TMacDockImitat_Horizontal::show(int32_t x, int32_t y) {
    const float g = GlobalScale;
    const int32_t n = FrameCount + 1;
    const int32_t cx = static_cast<int32_t>(static_cast<float>(x) * g);
    const int32_t base = static_cast<int32_t>(static_cast<float>(y) * g);
    const int32_t left = cx - HalfWidth;
    Mx = plat::pointerX();
    My = plat::pointerY();
    int32_t result = -1;

    // No lower limit: the mirror images and everything below count as over the bar.
    const bool over = left < Mx && Mx < left + WholeWidth && My >= base - TopY;
    if (over && State < 0) {
        // A button pressed elsewhere and dragged in does nothing until released.
        if (!buttonHeld()) State = 0;
    } else if (over) {
        // select() writes at most five entries, so without clearing, icons the pointer has moved
        // away from would stay large.
        AddZoom.assign(static_cast<size_t>(n + 1), 0.0f);
        fade(true);
        const int32_t u = Mx - left;
        select(u);
        result = MemoSelectedFrame;
        if (State == 0) {
            result = -1;
            if (buttonHeld()) State = 1;
        } else if (State == 1) {
            if (buttonHeld()) {
                result = -1;
            } else {
                // The result is the icon under the pointer at release, even if the press began on
                // another one.
                State = 0;
            }
        }
    } else {
        fade(false);
        TopY = static_cast<int32_t>(static_cast<float>(HalfFrameHeight) * GeneralZoom * 2.0f);
        // Leaving with the button held cancels the press; coming back does nothing until it is
        // released.
        State = buttonHeld() ? -1 : 0;
    }

    // Icons lie side by side; the end away from the selection stays in place.
    const float e = 1.0f - GeneralZoom;
    const float fw = static_cast<float>(FrameWidth);
    const float a = AnimationZoom;
    // Must match the scale in drawIcon(), or icons would overlap or leave gaps.
    const auto width = [&](int32_t k) {
        const float weight = static_cast<size_t>(k) < AddZoom.size() ? AddZoom[static_cast<size_t>(k)] : 0.0f;
        return fw * (GeneralZoom + a * e * weight);
    };
    plat::useOpacity(1.0f);
    if (static_cast<float>(MemoSelectedFrame) <= static_cast<float>(FrameCount) * 0.5f) {
        // Away from the ends the weights add up to 2, so the row grows by a * e * fw on either
        // side. Near the left end some weight is missing; laying out from the right makes the left
        // end take up the difference.
        float p = static_cast<float>(left) + GeneralZoom * static_cast<float>(n) * fw + a * e * fw;
        for (int32_t k = n - 1; k >= 0; --k) {
            p -= width(k) * 0.5f;
            drawIcon(k, p, base);
            p -= width(k) * 0.5f;
        }
    } else {
        float p = static_cast<float>(left) - a * e * fw;
        for (int32_t k = 0; k < n; ++k) {
            p += width(k) * 0.5f;
            drawIcon(k, p, base);
            p += width(k) * 0.5f;
        }
    }
    return result;
}

void TMacDockImitat_Horizontal::drawIcon(int32_t k, float p, int32_t base) const {
    const float g = GlobalScale;
    const float weight = static_cast<size_t>(k) < AddZoom.size() ? AddZoom[static_cast<size_t>(k)] : 0.0f;
    const float s = GeneralZoom + AnimationZoom * (1.0f - GeneralZoom) * weight;
    const float hfh = static_cast<float>(HalfFrameHeight);
    const int32_t f = static_cast<size_t>(k) < FrameIndex.size() ? FrameIndex[static_cast<size_t>(k)] : k;
    const bool selected = k == MemoSelectedFrame;
    const bool pressed = selected && State == 1;

    // The centre rises with the size, which keeps the icon's foot on the baseline.
    const float iconY = static_cast<float>(base) - hfh * s;
    plat::useZoom(g * s, g * s);
    draw(Image, p, iconY, f);
    if (selected) {
        if (Titels && AnimationZoom > 0.0f) {  // at alpha 0 the caption shows nothing
            plat::useOpacity(AnimationZoom);
            draw(Titels, p, iconY, f);
            plat::useOpacity(1.0f);
        }
        if (pressed) {
            plat::useZoom(g * s, g * s);
            plat::useBlend(plat::Blend::Additive);
            // Adds about a quarter of the icon's own brightness; colour and blend are put back
            // because they would carry over to later drawing.
            plat::useColour(64, 64, 64);
            draw(Image, p, iconY, f);
            plat::useColour(255, 255, 255);
            plat::useBlend(plat::Blend::Alpha);
        }
    }
    // The mirror image: upside down and flattened, hanging from the baseline.
    const float mirrorY = static_cast<float>(base) + 0.7f * hfh * s;
    plat::useOpacity(ShadowFactor);
    plat::useZoom(g * s, -0.7f * g * s);
    draw(Image, p, mirrorY, f);
    if (pressed) {
        plat::useColour(64, 64, 64);
        plat::useBlend(plat::Blend::Additive);
        draw(Image, p, mirrorY, f);
        plat::useColour(255, 255, 255);
        plat::useBlend(plat::Blend::Alpha);
    }
    plat::useOpacity(1.0f);
}
