/*
 * Maps a progress value through a numbered curve, built from integer powers, sines or a table of
 * polynomial coefficients. The functions keep no state, so the same number and x give the same
 * result on every call.
 */
#include "input/EasingCurves.h"

#include "platform/platform.h"

namespace easing {
namespace {

// The coefficients are single-precision numbers; the sums are double.
constexpr double c(float coefficient) { return static_cast<double>(coefficient); }

using plat::cosDeg;
using plat::sinDeg;

// Exact integer powers: std::pow would do, but this keeps negative bases
// (curves 4 and 9) obviously well-defined.
double power(double base, int exponent) {
    double result = 1.0;
    for (int i = 0; i < exponent; ++i) result *= base;
    return result;
}

// a[0] x + a[1] x² + … (coefficients from the lowest power up).
template <size_t N>
double polynomial(const float (&a)[N], double x) {
    // There is no constant term, so every polynomial curve starts at exactly 0.
    double sum = 0.0;
    for (size_t i = 0; i < N; ++i) sum += c(a[i]) * power(x, static_cast<int>(i) + 1);
    return sum;
}

// The coefficients of each table sum to 1 within 0.0001, which is what brings the curve to 1 at x
// = 1; changing one alone moves the end point. Results may leave [0, 1] on the way: curve 6 is
// about -0.05 at x = 0.2, and curve 7 about 1.09 at x = 0.6.
constexpr float Curve2[] = {0.28530499f, -4.6140069f, 37.111656f, -72.06551f, 55.748767f, -15.466208f};
constexpr float Curve5[] = {0.25734f, -4.82741f, 34.27283f, -52.688659f, 26.389909f, -2.404f};
constexpr float Curve6[] = {0.14693999f, -3.13238f, 6.64292f, -2.6574699f};
constexpr float Curve7[] = {2.8976399f, 0.21918f, -5.1929497f, 3.0761299f};
constexpr float Curve10[] = {0.157001f, -11.7335119f, 55.364036f, -71.312538f, 28.525016f};
constexpr float Curve11[] = {0.077734999f, -2.817255f,  132.10803f, -586.00213f,
                             1015.71545f,  -781.31463f, 223.23274f};
constexpr float Curve12[] = {0.136510998f, -37.416137f, 394.23825f, -1379.727f,
                             2203.4624f,   -1651.5716f, 471.87759f};

}  // namespace

double curve(int32_t number, double x) {
    switch (number) {
        case 1: return 0.5 * (1.0 - cosDeg(180.0 * x));
        case 2: return polynomial(Curve2, x);
        case 3: return power(x, 3);
        case 4: return 1.0 + power(x - 1.0, 5);
        case 5: return polynomial(Curve5, x);
        case 6: return polynomial(Curve6, x);
        case 7: return polynomial(Curve7, x);
        // The sine term vanishes at both ends but swings the curve past them: about -0.12 at x =
        // 0.25 here, and about 1.11 at x = 0.75 in curve 9.
        case 8: return power(x, 5) - sinDeg(360.0 * x) / 8.0;
        case 9: return 1.0 + power(x - 1.0, 3) - sinDeg(360.0 * x) / 8.0;
        case 10: return polynomial(Curve10, x);
        case 11: return polynomial(Curve11, x);
        case 12: return polynomial(Curve12, x);
        case 13: return sinDeg(90.0 * x);
        case 14: return 1.0 - cosDeg(90.0 * x);
        default: return x;
    }
}

}  // namespace easing
