/*
 * Sine and cosine of angles in degrees, worked in double precision and rounded to the argument's
 * type.
 */
#include "platform/platform.h"

#include <cmath>
#include <numbers>

namespace plat {

template <std::floating_point T>
T sinDeg(T degrees) {
    return static_cast<T>(std::sin(static_cast<double>(degrees) * std::numbers::pi / 180.0));
}

template <std::floating_point T>
T cosDeg(T degrees) {
    return static_cast<T>(std::cos(static_cast<double>(degrees) * std::numbers::pi / 180.0));
}

// The template bodies are visible only in this file, so other files can link just these
// instantiations.
template float sinDeg(float);
template double sinDeg(double);
template float cosDeg(float);
template double cosDeg(double);

}  // namespace plat
