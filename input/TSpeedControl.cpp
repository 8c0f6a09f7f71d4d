/*
 * Derives animation values from clock readings. Start stores the origin, UpdateTime stores the
 * current time, and UpdateStates splits the time between them into whole periods and a fraction,
 * from which it fills AbsState and Sign for GetValue to shape with a curve. The waiting sequences
 * and the user-control query don't touch this timing state; the sequences draw their random order
 * from CreatePermutation.
 */
#include "input/TSpeedControl.h"

#include "input/EasingCurves.h"
#include "platform/platform.h"

#include <algorithm>
#include <cmath>

int32_t TSpeedControl::Start() {
    StartTime = plat::clockMs();
    Duration = 0;
    Repetitions = 0;
    return 0;
}

int32_t TSpeedControl::UpdateTime() {
    Now = plat::clockMs();
    Duration = plat::msBetween(StartTime, Now);
    return 0;
}

int32_t TSpeedControl::UpdateStates(int32_t period, int32_t delay) {
    RealStartPoint = plat::msShifted(StartTime, delay);
    const int32_t t = plat::msBetween(RealStartPoint, Now);
    // Division truncates toward zero, so r takes the sign of t. With period 1000, t = 2250 gives q
    // = 2 and g = 0.25, while t = -1250 gives q = -1 and g = -0.25. A period of 0 would divide by
    // zero.
    const int32_t q = t / period;
    const int32_t r = t - q * period;
    const float g = static_cast<float>(static_cast<double>(r) / static_cast<double>(period));
    Repetitions = q;
    GeneralState = g;
    AbsState.fill(g);
    Sign.fill(1);
    const bool odd = q % 2 != 0;
    if (t < 0) {
        for (int k = 0; k <= 3; ++k) AbsState[k] = 0.0f;
        // Here g is zero or negative, so adding 1 makes the sawtooth rise toward the start. At t =
        // -250 with period 1000, channel 4 is 0.75 and the triangles are 0.25, falling to 0 where
        // the forward run begins.
        AbsState[4] = g + 1.0f;
        AbsState[5] = odd ? g + 1.0f : std::fabs(g);
        AbsState[6] = AbsState[5];
        if (q % 4 > -2) Sign[6] = -1;
    } else if (q > 0) {
        AbsState[0] = 1.0f;
        if (odd) {
            for (int k : {2, 3, 5, 6}) AbsState[k] = 1.0f - g;
        }
        // The signed triangle takes four periods: up and back with a positive sign, then up and
        // back with a negative one. For q = 2 and g = 0.25 channel 3 reads -0.25.
        if (q % 4 >= 2) {
            Sign[3] = -1;
            Sign[6] = -1;
        }
    }
    return 0;
}

float TSpeedControl::GetValue(uint8_t channel, uint8_t curve) const {
    if (channel >= AbsState.size()) return 0.0f;
    const double x = AbsState[channel];
    const int32_t s = Sign[channel];
    if (curve == 15) {
        // The step curve: k is 1 below x = 0.5, 2 from there on and 3 at x = 1. Integer division
        // by 2 then gives 0, 1 and 1, and because it truncates toward zero a negative sign gives
        // 0, -1 and -1.
        const auto k = static_cast<int32_t>(2.0 * x + 1.0);
        return static_cast<float>(k * s / 2);
    }
    return static_cast<float>(s * easing::curve(curve, x));
}

std::vector<int32_t> TSpeedControl::CreateWaitingSequence(int32_t top, int32_t bottom, int32_t count,
                                                          uint8_t mode, int32_t base,
                                                          const std::vector<int32_t>& groupStarts) const {
    if (count <= 0) return {};
    const int32_t span = top - bottom;
    const bool ownGroups = groupStarts.empty();
    const int32_t groups = ownGroups ? count : static_cast<int32_t>(groupStarts.size());
    // The last group whose 1-based start is at or before element i wins, so the starts are
    // expected in ascending order. With starts 1 and 4, indices 0 to 2 are group 0 and later ones
    // group 1; elements before the first start also fall into group 0.
    const auto groupOf = [&](int32_t i) {
        if (ownGroups) return i;
        int32_t group = 0;
        for (size_t j = 0; j < groupStarts.size(); ++j) {
            if (groupStarts[j] - 1 <= i) group = static_cast<int32_t>(j);
        }
        return group;
    };
    const double g = groups;
    const auto steps = [&](double position) {
        return static_cast<int32_t>(base + span * position / g);
    };

    std::vector<int32_t> result(static_cast<size_t>(count));
    const auto at = [&](int32_t i) -> int32_t& { return result[static_cast<size_t>(i)]; };
    switch (mode) {
        case 0:
            for (int32_t i = 0; i < count; ++i) at(i) = steps(groupOf(i));
            break;
        case 1:
            for (int32_t i = 0; i < count; ++i) at(count - 1 - i) = steps(groupOf(i));
            break;
        case 2:
        case 3:
            for (int32_t i = 0; i <= count / 2; ++i) {
                // Only the front half is computed, and each value is mirrored to the back. Five
                // ungrouped elements with span 100 and base 0 give 100, 60, 20, 60, 100 in mode 2
                // and 0, 40, 80, 40, 0 in mode 3.
                const double position = mode == 2 ? 2.0 * (g / 2.0 - groupOf(i)) : 2.0 * groupOf(i);
                at(i) = at(count - 1 - i) = steps(position);
            }
            break;
        case 4: {
            const auto order = CreatePermutation(groups, 1.0f);
            for (int32_t i = 0; i < count; ++i) at(i) = steps(order[static_cast<size_t>(groupOf(i))]);
            break;
        }
        default: {
            int32_t r = 0;
            for (int32_t i = 0; i < count; ++i) {
                // A new number is drawn only where a group begins, so all its members wait equally
                // long.
                if (ownGroups || i == 0 || groupOf(i) != groupOf(i - 1)) r = plat::randomInt(0, span);
                at(i) = base + r;
            }
            break;
        }
    }
    return result;
}

int32_t TSpeedControl::SetUserControl(const std::vector<int32_t>& keys, const std::vector<int32_t>& buttons) {
    ControlKeys = keys.empty() ? std::vector<int32_t>{plat::key::Space, plat::key::Enter, plat::key::Right,
                                                      plat::key::Down}
                               : keys;
    ControlMouseKeys = buttons.empty() ? std::vector<int32_t>{1, 2} : buttons;
    return 0;
}

// Both lists start empty, so this returns 0 until SetUserControl has filled them.
int32_t TSpeedControl::GetUserControl() const {
    for (const int32_t key : ControlKeys) {
        if (plat::keyHeld(key)) return key;
    }
    for (const int32_t button : ControlMouseKeys) {
        if (plat::pointerButtonHeld(button)) return button;
    }
    return 0;
}

std::vector<int32_t> CreatePermutation(int32_t n, float exponent) {
    if (n < 1) return {0};
    std::vector<int32_t> order(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
    for (int32_t k = n - 1; k >= 1; --k) {
        const double u = plat::randomReal(0.0f, 1.0f);
        const auto j = static_cast<int32_t>((k + 1) * std::pow(u, static_cast<double>(exponent)));
        const auto first = order.begin();
        // Moves element j to position k and shifts those between one place forward; positions
        // above k are already final. A larger exponent pulls j toward 0, so elements near the
        // front are picked more often.
        std::rotate(first + j, first + j + 1, first + k + 1);
    }
    return order;
}
