/*
 * Sine and cosine for angles in degrees, converted to radians and computed in double before
 * narrowing to float.
 */
#include "platform/platform.h"

#include <cmath>
#include <numbers>

namespace plat {

float sinDeg(float degrees) {
    return static_cast<float>(std::sin(static_cast<double>(degrees) * std::numbers::pi / 180.0));
}

float cosDeg(float degrees) {
    return static_cast<float>(std::cos(static_cast<double>(degrees) * std::numbers::pi / 180.0));
}

}  // namespace plat
