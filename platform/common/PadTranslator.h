// A game controller read as the keyboard and mouse the game already knows:
// both backends feed it the controller's buttons and stick and take out key
// presses, held keys, typed characters and pointer glides. So every
// controller action is one the keyboard or the mouse can do as well.
//   A Enter · B Escape · X Space (turn) · Y R (turn the other way) ·
//   shoulders Shift+Tab / Tab · Back F1 · Start Pause · stick and pad
//   the arrows (a cell a step, with repeat) or a smooth glide of the pointer.
#pragma once

#include "platform/platform.h"

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace plat::detail {

enum class PadButton : uint8_t {
    A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, Up, Down, Left, Right,
};
inline constexpr size_t PadButtonCount = 12;

class PadTranslator {
public:
    // Key repeat of a held direction: the first repeat after RepeatDelayMs,
    // then one every RepeatEveryMs.
    static constexpr int32_t RepeatDelayMs = 400;
    static constexpr int32_t RepeatEveryMs = 90;
    // A full tilt glides across this share of the window's width per second.
    static constexpr float GlideWidthsPerSecond = 0.8f;

    void press(PadButton button);
    void release(PadButton button);
    // The left stick, each axis −1 (left, up) to 1 (right, down).
    void tilt(float x, float y);
    // The controller is gone: everything it held is let go at once.
    void letGo();
    void use(StickUse use);

    // Moves time on to nowMs: repeats of a held direction, the glide over a
    // window `windowWidth` pixels wide.
    void advance(int32_t nowMs, int32_t windowWidth);

    // Held now, or pressed and released before anyone asked (read once).
    bool holds(int32_t virtualKey);
    std::vector<KeyPress> takePresses();
    std::vector<int32_t> takeTyped();
    // Whole pixels to move the pointer by; the fractions wait for the next take.
    std::pair<int32_t, int32_t> takeGlide();

private:
    enum class Way : uint8_t { None, Left, Right, Up, Down };
    Way way() const;
    void keyDown(int32_t virtualKey, bool shift = false);
    void keyUp(int32_t virtualKey);
    void steer();

    std::array<bool, PadButtonCount> down_{};
    float stickX_ = 0.0f, stickY_ = 0.0f;
    Way stickWay_ = Way::None;  // with hysteresis, so a stick at the edge does not flutter
    Way stepping_ = Way::None;  // the direction whose arrow is held in Cells use
    int32_t nextRepeat_ = 0;
    bool timed_ = false;
    int32_t lastMs_ = 0;
    StickUse use_ = StickUse::Glide;
    std::vector<int32_t> heldKeys_;   // one entry per holder
    std::vector<int32_t> tappedKeys_; // pressed, not yet read by holds()
    std::vector<KeyPress> presses_;
    std::vector<int32_t> typed_;
    float glideX_ = 0.0f, glideY_ = 0.0f;
};

}  // namespace plat::detail
