/*
 * Turns controller buttons and stick tilt into held keys, queued key presses, typed spaces and
 * pointer movement. Button and stick events change the state at once, while advance() adds what
 * depends on time: repeats and the glide. In Cells use, steer() keeps one arrow key in step with
 * the current direction; in Glide use the same directions move the pointer instead. Results gather
 * until holds() or one of the take methods removes them.
 */
#include "platform/common/PadTranslator.h"

#include <algorithm>
#include <cmath>

namespace plat::detail {

namespace {

// The gap between the two limits is the hysteresis: a stick at 0.4 keeps a running step alive but
// does not start one.
constexpr float StickStarts = 0.5f;  // tilt that starts a step
constexpr float StickHolds = 0.35f;  // tilt below which it ends
constexpr float DeadZone = 0.2f;     // glide: a resting stick is rarely at 0

// The key a button stands for; 0 for the ones that are no key.
int32_t keyOf(PadButton button) {
    switch (button) {
        case PadButton::A: return key::Enter;
        case PadButton::B: return key::Escape;
        case PadButton::X: return key::Space;
        case PadButton::Y: return key::R;
        case PadButton::Back: return key::F1;
        case PadButton::Start: return key::Pause;
        case PadButton::LeftShoulder:
        case PadButton::RightShoulder: return key::Tab;
        default: return 0;
    }
}

bool isDirection(PadButton button) {
    return button == PadButton::Up || button == PadButton::Down || button == PadButton::Left ||
           button == PadButton::Right;
}

}  // namespace

// The direction pad goes before the stick, and Left or Right before Up or Down, so there is one
// direction at a time.
PadTranslator::Way PadTranslator::way() const {
    const auto held = [&](PadButton b) { return down_[static_cast<size_t>(b)]; };
    if (held(PadButton::Left)) return Way::Left;
    if (held(PadButton::Right)) return Way::Right;
    if (held(PadButton::Up)) return Way::Up;
    if (held(PadButton::Down)) return Way::Down;
    return stickWay_;
}

// One press feeds three readers: heldKeys_ until keyUp, tappedKeys_ until holds() asks, and
// presses_ until taken.
void PadTranslator::keyDown(int32_t virtualKey, bool shift) {
    heldKeys_.push_back(virtualKey);
    tappedKeys_.push_back(virtualKey);
    presses_.push_back({virtualKey, false, shift});
}

void PadTranslator::keyUp(int32_t virtualKey) {
    // Erases a single entry: with both shoulders down, Tab is in the list twice and stays held
    // until the second is released.
    const auto held = std::find(heldKeys_.begin(), heldKeys_.end(), virtualKey);
    if (held != heldKeys_.end()) heldKeys_.erase(held);
}

namespace {
int32_t arrowOf(int32_t way) {
    // The order must match that of Way, whose value is the index.
    static constexpr std::array<int32_t, 5> arrows{0, key::Left, key::Right, key::Up, key::Down};
    return arrows[static_cast<size_t>(way)];
}
}  // namespace

// Follows a change of direction at once, so a tap quicker than a frame still steps.
void PadTranslator::steer() {
    // Glide use wants no arrow, so switching to it releases the one held.
    const Way wanted = use_ == StickUse::Cells ? way() : Way::None;
    if (wanted == stepping_) return;
    if (stepping_ != Way::None) keyUp(arrowOf(static_cast<int32_t>(stepping_)));
    stepping_ = wanted;
    if (wanted == Way::None) return;
    keyDown(arrowOf(static_cast<int32_t>(wanted)));
    // Counted from the last advance(), the only time known here.
    nextRepeat_ = msShifted(lastMs_, RepeatDelayMs);
}

void PadTranslator::press(PadButton button) {
    auto& down = down_[static_cast<size_t>(button)];
    // A second press without a release would add a holder that one release could not remove.
    if (down) return;
    down = true;
    if (isDirection(button)) return steer();
    if (const int32_t k = keyOf(button); k != 0) keyDown(k, button == PadButton::LeftShoulder);
    if (button == PadButton::X) typed_.push_back(' ');
}

void PadTranslator::release(PadButton button) {
    auto& down = down_[static_cast<size_t>(button)];
    if (!down) return;
    down = false;
    if (isDirection(button)) return steer();
    if (const int32_t k = keyOf(button); k != 0) keyUp(k);
}

void PadTranslator::tilt(float x, float y) {
    stickX_ = std::clamp(x, -1.0f, 1.0f);
    stickY_ = std::clamp(y, -1.0f, 1.0f);
    const auto along = [&](Way w) {
        switch (w) {
            case Way::Left: return -stickX_;
            case Way::Right: return stickX_;
            case Way::Up: return -stickY_;
            case Way::Down: return stickY_;
            default: return 0.0f;
        }
    };
    // A direction is kept while its own axis holds, even if the other grows larger: after Left, a
    // stick at (-0.4, 0.9) stays Left, and at (-0.3, 0.9) becomes Down.
    if (stickWay_ == Way::None || along(stickWay_) < StickHolds) {
        stickWay_ = Way::None;
        if (std::max(std::abs(stickX_), std::abs(stickY_)) >= StickStarts) {
            stickWay_ = std::abs(stickX_) >= std::abs(stickY_) ? (stickX_ < 0 ? Way::Left : Way::Right)
                                                              : (stickY_ < 0 ? Way::Up : Way::Down);
        }
    }
    steer();
}

void PadTranslator::letGo() {
    // Presses and taps queued earlier remain to be read.
    for (size_t b = 0; b < PadButtonCount; ++b) release(static_cast<PadButton>(b));
    tilt(0.0f, 0.0f);
    glideX_ = glideY_ = 0.0f;
}

void PadTranslator::use(StickUse use) {
    if (use == use_) return;
    use_ = use;
    glideX_ = glideY_ = 0.0f;
    steer();
}

void PadTranslator::advance(int32_t nowMs, int32_t windowWidth) {
    if (!timed_) {
        timed_ = true;
        lastMs_ = nowMs;
        nextRepeat_ = msShifted(nowMs, RepeatDelayMs);
    }
    // After a long pause the glide covers at most 100 ms, and a clock that went back moves
    // nothing.
    const int32_t dt = std::clamp(msBetween(lastMs_, nowMs), 0, 100);
    lastMs_ = nowMs;
    steer();
    if (stepping_ != Way::None) {
        // Catches up on missed repeats: a direction held since 0 and next looked at by 600 ms
        // yields those of 400, 490 and 580.
        while (msBetween(nextRepeat_, nowMs) >= 0) {
            presses_.push_back({arrowOf(static_cast<int32_t>(stepping_)), true});
            nextRepeat_ = msShifted(nextRepeat_, RepeatEveryMs);
        }
    }
    if (use_ != StickUse::Glide) return;
    const auto held = [&](PadButton b) { return down_[static_cast<size_t>(b)] ? 1.0f : 0.0f; };
    float vx = held(PadButton::Right) - held(PadButton::Left);
    float vy = held(PadButton::Down) - held(PadButton::Up);
    if (vx != 0.0f || vy != 0.0f) {
        // Brings a diagonal to length 1, about 0.71 on each axis, so it is no faster than a
        // straight glide.
        const float m = std::hypot(vx, vy);
        vx /= m;
        vy /= m;
    } else {
        const float m = std::hypot(stickX_, stickY_);
        if (m <= DeadZone) return;
        // Squared, so that a small tilt places the pointer finely.
        float share = std::min(1.0f, (m - DeadZone) / (1.0f - DeadZone));
        // A tilt of 0.6 gives (0.6 - 0.2) / 0.8 = 0.5, squared 0.25 of full speed.
        share *= share;
        vx = stickX_ / m * share;
        vy = stickY_ / m * share;
    }
    const float pixels = static_cast<float>(windowWidth) * GlideWidthsPerSecond * static_cast<float>(dt) / 1000.0f;
    glideX_ += vx * pixels;
    glideY_ += vy * pixels;
}

bool PadTranslator::holds(int32_t virtualKey) {
    const auto tapped = std::find(tappedKeys_.begin(), tappedKeys_.end(), virtualKey);
    const bool wasTapped = tapped != tappedKeys_.end();
    // Uses up one tap, so a key already released answers true once for each tap.
    if (wasTapped) tappedKeys_.erase(tapped);
    return wasTapped || std::find(heldKeys_.begin(), heldKeys_.end(), virtualKey) != heldKeys_.end();
}

std::vector<KeyPress> PadTranslator::takePresses() { return std::exchange(presses_, {}); }
std::vector<int32_t> PadTranslator::takeTyped() { return std::exchange(typed_, {}); }

std::pair<int32_t, int32_t> PadTranslator::takeGlide() {
    // The cast cuts towards zero and the rest keeps its sign: -1.6 gives -1 and leaves -0.6.
    const auto x = static_cast<int32_t>(glideX_);
    const auto y = static_cast<int32_t>(glideY_);
    glideX_ -= static_cast<float>(x);
    glideY_ -= static_cast<float>(y);
    return {x, y};
}

}  // namespace plat::detail
