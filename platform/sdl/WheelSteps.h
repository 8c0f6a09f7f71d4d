// Whole wheel steps from the wheel's fine motion. High-resolution wheels and
// touchpads report a notch in fractions (four events of 0.25, say); only the
// accumulated motion makes a step, so one notch turns a piece once. A plain
// wheel click is a motion of exactly 1. SDL-free: the backend passes each
// event's fine vertical motion and whether the system flips its direction.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace plat::sdl {

class WheelSteps {
public:
    // A notch split into n equal fractions arrives as n floats of 1/n, each
    // rounded, and for many n their sum falls just short of 1. Rounding
    // leaves far less than this; the finest wheels report 1/120 of a notch.
    static constexpr double WholeStepTolerance = 1e-4;
    // More than any wheel turns within one event, and few enough that the
    // running step count cannot be driven to overflow.
    static constexpr double MaxStepsPerEvent = 100.0;

    // The whole steps this event completes, upward positive.
    int32_t add(float motion, bool flipped) {
        if (!std::isfinite(motion)) return 0;
        double m = flipped ? -static_cast<double>(motion) : static_cast<double>(motion);
        m = std::clamp(m, -MaxStepsPerEvent, MaxStepsPerEvent);
        // Turning back starts afresh: the rest of an upward notch must not
        // swallow the start of a downward one.
        if ((m > 0.0 && rest_ < 0.0) || (m < 0.0 && rest_ > 0.0)) rest_ = 0.0;
        rest_ += m;
        const double nearest = std::round(rest_);
        const double whole = std::abs(rest_ - nearest) < WholeStepTolerance ? nearest : std::trunc(rest_);
        rest_ -= whole;
        if (std::abs(rest_) < WholeStepTolerance) rest_ = 0.0;
        return static_cast<int32_t>(whole);
    }

private:
    double rest_ = 0.0;  // the motion not yet made into a step
};

}  // namespace plat::sdl
