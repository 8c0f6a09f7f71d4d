// Keeps quick presses visible to a game that polls "is it held?" once a frame.
// A press taken from the event queue reads as held for one whole frame even
// if it was released before anyone looked; after that the real state shows
// again, so a long press reads exactly as the real state does. A press that
// would follow a held reading without a frame between reads as up for a frame
// first, so that every press is a new press to the game. SDL-free: the
// backend feeds it press events, the real state at each query and the end of
// every frame.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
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
    // A press right after one the game has read held (the key pressed again
    // in the next frame, the browser's own press after the player's) would
    // read as the same press, so the game sees it up for a frame first.
    void press(uint32_t input) {
        uint64_t through = queried_ ? frame_ + 1 : frame_;
        uint64_t from = 0;
        if (const auto seen = lastHeld(input); seen && *seen + 1 >= through) {
            from = *seen + 2;
            through = from;
        }
        for (auto& latch : latches_) {
            if (latch.input == input) {
                latch.through = std::max(latch.through, through);
                latch.from = std::max(latch.from, from);
                return;
            }
        }
        latches_.push_back({input, through, from});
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
        if (latch == latches_.end()) return noteReading(input, down);
        if (frame_ < latch->from) return false;
        if (reads_ == Reads::Once) latches_.erase(latch);
        return noteReading(input, true);
    }

    // The frame was presented: presses that have had their frame are let go.
    void endFrame() {
        ++frame_;
        queried_ = false;
        std::erase_if(latches_, [&](const Latch& l) { return l.through < frame_; });
    }

private:
    bool noteReading(uint32_t input, bool held) {
        if (!held) return false;
        for (auto& reading : heldReadings_) {
            if (reading.first == input) {
                reading.second = frame_;
                return true;
            }
        }
        heldReadings_.emplace_back(input, frame_);
        return true;
    }

    std::optional<uint64_t> lastHeld(uint32_t input) const {
        for (const auto& [seen, frame] : heldReadings_)
            if (seen == input) return frame;
        return std::nullopt;
    }

    struct Latch {
        uint32_t input;
        uint64_t through;  // the last frame in which it reads as held
        uint64_t from;     // before this frame it reads as up, whatever the real state
    };

    Reads reads_;
    uint64_t frame_ = 0;
    bool queried_ = false;  // by any query since the frame began
    std::vector<Latch> latches_;
    std::vector<std::pair<uint32_t, uint64_t>> heldReadings_;  // input, the last frame it read held
};

}  // namespace plat::sdl
