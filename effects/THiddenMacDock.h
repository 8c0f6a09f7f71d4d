// Keeps the icon bar below the window's lower edge and slides it up while the
// mouse is near the bottom of the window; a while after the mouse has gone,
// and once the magnification has faded, it slides the bar away again. A new
// dock starts fully in view, so the player sees once that the bar exists.
#pragma once

#include "app/TObject.h"
#include "effects/TMacDockImitat_Horizontal.h"
#include "input/TSpeedControl.h"

#include <cstdint>
#include <memory>
#include <string>

class THiddenMacDock : public TObject {
public:
    int32_t X = 0;       // centre of the bar, unscaled
    int32_t Y = 0;       // baseline when fully hidden, unscaled
    int32_t Way = 0;     // travel from hidden to fully shown
    uint8_t Activ = 0;   // 1 shown or sliding in, 0 sliding out or hidden
    std::shared_ptr<TSpeedControl> SpeedControl;  // clock of the current slide
    int32_t MemoTime = 0;  // last frame with the mouse in the bottom band; 0 once sliding out
    std::shared_ptr<TMacDockImitat_Horizontal> Imitat;
    float Value = 0.0f;      // 0 hidden, 1 fully shown
    float MemoValue = 0.0f;  // where the next slide-in starts

    // The first six arguments go to the bar's build unchanged.
    static std::shared_ptr<THiddenMacDock> build(int32_t width, int32_t iconCount, std::string iconSheet,
                                                 int32_t frameWidth, int32_t frameHeight,
                                                 std::string captionSheet, bool active);
    // One frame: slides over slideMs (positive), holds holdMs after the mouse
    // left the band; returns the icon chosen in this frame or -1.
    int32_t show(int32_t slideMs, int32_t holdMs);
    // Slides the bar up, or keeps it up, as the mouse in the band would, and
    // holds it the usual while: a key changed one of its icons.
    void reveal();

private:
    int32_t sinceLastInBand(int32_t now) const;
};
