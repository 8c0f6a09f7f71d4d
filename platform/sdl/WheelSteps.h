// Whole wheel steps from the wheel's fine motion. High-resolution wheels and
// touchpads report a notch in fractions (four events of 0.25, say); only the
// accumulated motion makes a step, so one notch turns a piece once. A plain
// wheel click is a motion of exactly 1. SDL-free: the backend passes each
// event's fine vertical motion and whether the system flips its direction.
#pragma once

#include <cmath>
#include <cstdint>

namespace plat::sdl {

class WheelSteps {
public:
    // The whole steps this event completes, upward positive.
    int32_t add(float motion, bool flipped) {
        const double m = flipped ? -static_cast<double>(motion) : static_cast<double>(motion);
        // Turning back starts afresh: the rest of an upward notch must not
        // swallow the start of a downward one.
        if ((m > 0.0 && rest_ < 0.0) || (m < 0.0 && rest_ > 0.0)) rest_ = 0.0;
        rest_ += m;
        const double whole = std::trunc(rest_);
        rest_ -= whole;
        return static_cast<int32_t>(whole);
    }

private:
    double rest_ = 0.0;  // the motion not yet made into a step
};

}  // namespace plat::sdl
