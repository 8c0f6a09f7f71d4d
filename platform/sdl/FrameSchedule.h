// The 60-per-second present schedule: tick k after the anchor lies at
// floor(k * 1000 / 60) ms, so the steps are 16 or 17 ms and 60 ticks take
// exactly 1000 ms. Pure arithmetic on microseconds, no clock of its own.
#pragma once

#include <cstdint>

namespace plat::sdl {

class FrameSchedule {
public:
    // The moment (µs, same clock as `now`) at which the present asked for at
    // `now` is due. The first present is due at once. A caller more than a
    // frame behind its tick is re-anchored at `now`: it presents at once and
    // later frames keep the pace from there instead of bursting to catch up.
    int64_t due(int64_t now) {
        if (!started_) return anchorAt(now);
        ++ticks_;
        if (ticks_ == 60) {
            anchor_ += 1'000'000;
            ticks_ = 0;
        }
        const int64_t tick = anchor_ + ticks_ * 1000 / 60 * 1000;
        if (now - tick > 17'000) return anchorAt(now);
        return tick > now ? tick : now;
    }

private:
    int64_t anchorAt(int64_t now) {
        started_ = true;
        anchor_ = now;
        ticks_ = 0;
        return now;
    }

    bool started_ = false;
    int64_t anchor_ = 0;
    int64_t ticks_ = 0;
};

}  // namespace plat::sdl
