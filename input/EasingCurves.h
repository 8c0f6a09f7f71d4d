// The easing curves shared by the speed control and the compact timer:
// progress in [0, 1] mapped to eased progress, worked in double precision.
#pragma once

#include <cstdint>

namespace easing {

// f_curve(x) for the curves 1 to 14; every other number is linear (x).
// The step curve 15 is the speed control's own and is not handled here.
double curve(int32_t number, double x);

}  // namespace easing
