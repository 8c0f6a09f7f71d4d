// Turns for a touch screen, which has no wheel: a finger lifted where it
// landed turns the piece there a quarter turn, one held there for half a
// second turns it the other way. SDL passes the finger on as the mouse as
// well, so the tap is also a click (a piece picked up and put down where it
// was); the turn arrives as a wheel step some frames later, once the piece
// is under the pointer again and not held. A finger that moved drags and
// turns nothing, and so does a second finger. SDL-free: the backend feeds
// it the finger events and the end of every frame.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace plat::sdl {

class TouchTaps {
public:
    static constexpr float SlopPixels = 16.0f;   // a finger's wobble that still counts as staying
    static constexpr uint32_t LongPressMs = 500;
    static constexpr int32_t DelayFrames = 8;    // the click's pick-up and drop take six

    void down(int64_t finger, uint32_t ms, float x, float y) {
        if (finger_) {
            finger_->spoilt = true;  // two fingers: neither is a tap
            return;
        }
        finger_ = Finger{finger, ms, x, y, false};
    }

    void move(int64_t finger, float x, float y) {
        if (!finger_ || finger_->id != finger) return;
        const float dx = x - finger_->x, dy = y - finger_->y;
        if (dx * dx + dy * dy > SlopPixels * SlopPixels) finger_->spoilt = true;
    }

    void up(int64_t finger, uint32_t ms) {
        if (!finger_ || finger_->id != finger) return;
        if (!finger_->spoilt) due_.push_back({ms - finger_->downMs >= LongPressMs ? -1 : 1, DelayFrames});
        finger_.reset();
    }

    // The wheel steps due with the end of this frame.
    int32_t endFrame() {
        int32_t steps = 0;
        for (auto& turn : due_) {
            if (--turn.frames == 0) steps += turn.step;
        }
        std::erase_if(due_, [](const Due& turn) { return turn.frames <= 0; });
        return steps;
    }

private:
    struct Finger {
        int64_t id;
        uint32_t downMs;
        float x, y;
        bool spoilt;
    };
    struct Due {
        int32_t step;
        int32_t frames;
    };
    std::optional<Finger> finger_;
    std::vector<Due> due_;
};

}  // namespace plat::sdl
