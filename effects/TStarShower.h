// The celebration of a puzzle solved in time: gold stars spring up around the
// level title one after another, grow, spin and tumble, lift a little, fall
// and fade, to a fanfare. One object per celebration; draw() once per frame.
#pragma once

#include "app/TObject.h"
#include "input/TSpeedControl.h"

#include <cstdint>
#include <memory>
#include <vector>

class TStarShower : public TObject {
public:
    int32_t Period = 0;  // flight of one star, ms; also the span of the star starts
    std::shared_ptr<TSpeedControl> SpeedControl;  // none until the first draw
    int32_t Count = 0;
    uint8_t Status = 0;  // 0 built, 1 running, 2 finished
    std::vector<int32_t> x;      // start of each star, window pixels
    std::vector<int32_t> y;
    std::vector<int32_t> x_way;  // sideways travel, negative to the left
    std::vector<int32_t> y_way;  // fall, positive downwards

    // Spread: the largest sideways travel, unscaled. Period must be positive.
    static std::shared_ptr<TStarShower> build(int32_t Count, int32_t Period, int32_t Spread);
    // The first call starts the fanfare and the clock and draws nothing; later
    // calls draw the stars. Leaves alpha 1, scale (G, G), rotation 0. Returns 0.
    int32_t draw();
};
