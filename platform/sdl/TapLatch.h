// Keeps quick presses visible to a game that polls "is it held?" once a frame.
// A press taken from the event queue reads as held for one whole frame even
// if it was released before anyone looked; after that the real state shows
// again, so a long press reads exactly as the real state does. SDL-free: the
// backend feeds it press events, the real state at each query and the end of
// every frame.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace plat::sdl {

class TapLatch {
public:
    enum class Reads : uint8_t {
        // Every query of the frame sees the press: the mouse buttons, which
        // several objects of one frame look at.
        WholeFrame,
        // Only the first query sees it: keys, whose "wait until released"
        // loops query again and again without ending the frame.
        Once,
    };

    explicit TapLatch(Reads reads) : reads_(reads) {}

    // A press of `input` has just been taken from the event queue. When the
    // frame has already been queried, it may have been missed, so it also
    // lasts through the next frame.
    void press(uint32_t input) {
        const uint64_t through = queried_ ? frame_ + 1 : frame_;
        for (auto& latch : latches_) {
            if (latch.input == input) {
                latch.through = std::max(latch.through, through);
                return;
            }
        }
        latches_.push_back({input, through, 0});
    }

    // A press that came with the pointer's move to where it was pressed (a
    // finger landing, a touch screen's tap): the game sees the pointer there
    // unpressed for one frame first, as if it had hovered, and then pressed
    // for a frame even if it is already up again. Without the frame of hover
    // a button would take it for a drag come in from outside.
    void pressAfterMove(uint32_t input) {
        const uint64_t hover = queried_ ? frame_ + 1 : frame_;
        std::erase_if(latches_, [&](const Latch& l) { return l.input == input; });
        latches_.push_back({input, hover + 1, hover + 1});
    }

    // What a query of `input` reports when its real state is `down`.
    bool held(uint32_t input, bool down) {
        queried_ = true;
        const auto latch = std::find_if(latches_.begin(), latches_.end(),
                                        [&](const Latch& l) { return l.input == input; });
        if (latch == latches_.end()) return down;
        if (frame_ < latch->from) return false;
        if (reads_ == Reads::Once) latches_.erase(latch);
        return true;
    }

    // The frame was presented: presses that have had their frame are let go.
    void endFrame() {
        ++frame_;
        queried_ = false;
        std::erase_if(latches_, [&](const Latch& l) { return l.through < frame_; });
    }

private:
    struct Latch {
        uint32_t input;
        uint64_t through;  // the last frame in which it reads as held
        uint64_t from;     // before this frame it reads as up, whatever the real state
    };

    Reads reads_;
    uint64_t frame_ = 0;
    bool queried_ = false;  // by any query since the frame began
    std::vector<Latch> latches_;
};

}  // namespace plat::sdl
