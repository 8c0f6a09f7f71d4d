/*
 * Measures time since Start and clamps it to a single 0 to 1 ramp. UpSt works from the Now that
 * UpTi stored, and GetVal from the GS that UpSt stored, so that order matters.
 */
#include "input/TTiCtr.h"

#include "input/EasingCurves.h"
#include "platform/platform.h"

int32_t TTiCtr::Start() {
    StTi = plat::clockMs();
    Dur = 0;
    Rep = 0;
    return 0;
}

int32_t TTiCtr::UpTi() {
    Now = plat::clockMs();
    Dur = plat::msBetween(StTi, Now);
    return 0;
}

int32_t TTiCtr::UpSt(int32_t period) {
    ReStPo = StTi;
    const int32_t t = plat::msBetween(ReStPo, Now);
    Rep = t / period;
    GS = static_cast<float>(static_cast<double>(t - Rep * period) / static_cast<double>(period));
    // Rep is also 0 just before the start, so the sign of t is tested first.
    if (t < 0) {
        GS = 0.0f;
    } else if (Rep > 0) {
        GS = 1.0f;
    }
    return 0;
}

float TTiCtr::GetVal(int32_t curve) const {
    if (curve < 1 || curve > 14) return GS;
    return static_cast<float>(easing::curve(curve, GS));
}
