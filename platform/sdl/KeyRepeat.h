// The game's own repeat for held arrow keys: the system's repeat (often 660 ms,
// then 25 a second under X) carries a held piece past its place. A held arrow
// repeats first after the controller's delay, then at its pace; only the arrow
// that went down last repeats, as on a keyboard. SDL-free: the backend feeds
// it key-downs (its own repeats dropped), key-ups and the clock.
#pragma once

#include "platform/common/PadTranslator.h"
#include "platform/platform.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace plat::sdl {

class KeyRepeat {
public:
    static constexpr int32_t DelayMs = detail::PadTranslator::RepeatDelayMs;
    static constexpr int32_t EveryMs = detail::PadTranslator::RepeatEveryMs;

    static bool repeats(int32_t key) {
        return key == key::Left || key == key::Right || key == key::Up || key == key::Down;
    }

    // A key went down (a first press, not the system's repeat) at nowMs.
    void down(const KeyPress& press, int32_t nowMs) {
        if (!repeats(press.key)) return;
        held_ = press;
        held_->repeat = true;
        next_ = msShifted(nowMs, DelayMs);
    }
    void up(int32_t key) {
        if (held_ && held_->key == key) held_.reset();
    }
    // The window lost the keyboard: no key-up may come for what was held.
    void letGo() { held_.reset(); }

    // The repeats due by nowMs, oldest first.
    std::vector<KeyPress> due(int32_t nowMs) {
        std::vector<KeyPress> out;
        if (!held_) return out;
        // A stall (a box, a slow frame) gives one repeat, not a burst of them.
        if (msBetween(next_, nowMs) >= EveryMs) next_ = nowMs;
        while (msBetween(next_, nowMs) >= 0) {
            out.push_back(*held_);
            next_ = msShifted(next_, EveryMs);
        }
        return out;
    }

private:
    std::optional<KeyPress> held_;
    int32_t next_ = 0;
};

}  // namespace plat::sdl
