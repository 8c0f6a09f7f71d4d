// The compact timer: a clock origin and one progress value that rises from 0
// to 1 over one period after Start and then holds 1, read through the easing
// curves of the speed control (no signs, no step curve).
//
// Per motion: Start() once; then every frame UpTi(), UpSt(period), GetVal().
#pragma once

#include "app/TObject.h"

#include <cstdint>

class TTiCtr : public TObject {
public:
    int32_t StTi = 0;    // clock at the last Start
    int32_t ReStPo = 0;  // the real start: always StTi
    int32_t Now = 0;     // clock at the last UpTi
    int32_t Dur = 0;     // Now - StTi
    int32_t Rep = 0;     // whole periods from ReStPo to Now, truncated
    float GS = 0.0f;     // progress: 0 before the start, the first period's fraction, then 1

    int32_t Start();
    int32_t UpTi();
    int32_t UpSt(int32_t period);  // period at least 1 ms
    // GS through curve 1 to 14; every other number returns GS unchanged.
    float GetVal(int32_t curve) const;
};
