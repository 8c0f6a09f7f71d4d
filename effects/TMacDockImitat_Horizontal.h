// The magnifying icon bar of the title screen: a row of icons on a baseline,
// each with a faint mirror image, that grow under the mouse with the caption
// of the icon under it; a press and release over the row reports that icon.
// Its owner (the hidden dock) says where it stands, once per frame.
#pragma once

#include "app/TObject.h"
#include "input/TSpeedControl.h"
#include "platform/platform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TMacDockImitat_Horizontal : public TObject {
public:
    int32_t WholeWidth = 0;       // row at rest, window pixels
    int32_t HalfWidth = 0;
    int32_t FrameCount = 0;       // position of the last icon
    plat::PictureRef Image;       // icon sheet, handle at the centre
    plat::PictureRef Titels;      // caption sheet, or none
    int32_t FrameWidth = 0;       // an icon at full size
    int32_t HalfFrameHeight = 0;  // half an icon's height at full size
    float GeneralZoom = 0.0f;     // icon at rest relative to full size
    int32_t TopY = 0;             // height above the baseline that counts as over the bar
    float Interval = 0.0f;        // one icon slot at rest
    std::shared_ptr<TSpeedControl> SpeedControl;  // the magnification fade
    uint8_t Animation = 0;        // 1 while the mouse is over the bar
    int32_t Mx = 0;
    int32_t My = 0;
    float AnimationZoom = 0.0f;   // current strength of the magnification, 0 to 1
    float MemoAnimationZoom = 0.0f;
    float AnimationFactor = 0.0f;
    float AnimationStartValue = 0.0f;
    std::vector<float> AddZoom;   // magnification weight per icon, 0 to 1
    int32_t MemoSelectedFrame = 0;  // icon under the mouse, kept through the fade; -1 none
    int32_t State = 0;  // -1 button held on arrival, 0 idle, 1 pressed over the bar
    float ShadowFactor = 0.0f;      // alpha of the mirror images
    std::vector<int32_t> FrameIndex;  // sheet frame shown at each icon position

    // width, frameWidth, frameHeight unscaled; every whole cell of the sheets
    // is a frame (an icon with two faces has two).
    static std::shared_ptr<TMacDockImitat_Horizontal> build(int32_t width, int32_t iconCount,
                                                            const std::string& iconSheet, int32_t frameWidth,
                                                            int32_t frameHeight,
                                                            const std::string& captionSheet);
    // Draws the row centred on x with its baseline at y (unscaled) and returns
    // the icon chosen in this frame, or -1. Leaves the scale of the last mirror image.
    int32_t show(int32_t x, int32_t y);
    // Another caption sheet of the same grid, from now on.
    void UseCaptions(const std::string& captionSheet);
    // Lets the magnification read 0 at the next show with the mouse away.
    int32_t StopAnimation();
    // The layout again for the current GlobalScale; pictures and state stay.
    int32_t NewGlobalScale(int32_t width, int32_t frameWidth, int32_t frameHeight);

private:
    void fade(bool over);
    void select(int32_t u);
    void drawIcon(int32_t k, float p, int32_t base) const;
};
