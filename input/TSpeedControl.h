// Animation progress from the millisecond clock: seven progress channels over
// a repeating period (optionally delayed), each read through one of sixteen
// easing curves. Also waiting sequences and a configurable user-control query.
//
// Per animation: Start() once; then every frame UpdateTime(), then
// UpdateStates(period, delay) and the GetValue() calls that belong to it.
// UpdateStates works from Now only, so one frame may call it several times.
#pragma once

#include "app/TObject.h"

#include <array>
#include <cstdint>
#include <vector>

class TSpeedControl : public TObject {
public:
    int32_t StartTime = 0;       // clock at the last Start
    int32_t RealStartPoint = 0;  // StartTime + the last delay
    int32_t Now = 0;             // clock at the last UpdateTime
    int32_t Duration = 0;        // Now - StartTime
    int32_t Repetitions = 0;     // whole periods from RealStartPoint to Now, truncated
    float GeneralState = 0.0f;   // position in the period: [0, 1) from the real start, (-1, 0] before
    std::array<float, 7> AbsState{};  // channel magnitudes, within [0, 1]
    std::array<int32_t, 7> Sign{};    // channel signs; all 0 until the first UpdateStates
    std::vector<int32_t> ControlKeys;       // virtual key codes, in priority order
    std::vector<int32_t> ControlMouseKeys;  // mouse buttons, in priority order

    int32_t Start();
    int32_t UpdateTime();
    // Channels at Now for `period` ms (at least 1) starting `delay` ms after StartTime:
    // 0 one-shot ramp, 1 sawtooth, 2 triangle, 3 signed triangle, and 4 to 6 the
    // sawtooth and triangles that also run before the real start.
    int32_t UpdateStates(int32_t period, int32_t delay);
    // Channel 0 to 6 through curve 0 to 15 (above 15: linear), with the channel's sign.
    float GetValue(uint8_t channel, uint8_t curve) const;
    // `count` waiting times between base and base + (top - bottom), by mode:
    // 0 rising, 1 falling, 2 high at both ends, 3 low at both ends, 4 rising
    // steps in random order, 5 and up random. groupStarts gives the 1-based
    // first element of each group (empty: every element its own group).
    std::vector<int32_t> CreateWaitingSequence(int32_t top, int32_t bottom, int32_t count, uint8_t mode,
                                               int32_t base, const std::vector<int32_t>& groupStarts) const;
    // Empty lists select the defaults: keys Space, Enter, Right, Down; buttons left, right.
    int32_t SetUserControl(const std::vector<int32_t>& keys, const std::vector<int32_t>& buttons);
    // The first control key held, else the first control button held, else 0.
    int32_t GetUserControl() const;
};

// A random order of 0 .. n-1 ([0] for n < 1). Exponent 1 makes every order
// equally likely; a larger one tends to move earlier elements to the back.
std::vector<int32_t> CreatePermutation(int32_t n, float exponent);
