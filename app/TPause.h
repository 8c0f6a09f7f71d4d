// The pause of a running puzzle. It begins when the window loses the focus
// (or is minimised or hidden), on P or Pause, and after a gap of more than a
// second between two frames (the machine slept or the process was stopped).
// While it lasts the puzzle's clock holds, by moving GuessTime on by every
// paused millisecond, so every reader of the clock stays as it is; the play
// loop covers the field with the pause picture, lets no input reach the
// pieces but the shortcuts, and keeps the music held. A fresh click, P, Pause, Enter or Space
// ends it; regaining the focus alone does not. A new puzzle is known by a
// GuessTime that the pause did not set.
#pragma once

#include "app/TObject.h"

#include <cstdint>
#include <memory>

class TPause : public TObject {
public:
    // Longest gap between two frames that still counts as play, ms.
    static constexpr int32_t LongestFrameGap = 1000;

    uint8_t Activ = 0;      // 1 while paused
    uint8_t Watching = 0;   // 1 once a frame of the current puzzle was seen
    int32_t StartSeen = 0;  // GuessTime as the previous frame left it
    int32_t HeldSince = 0;  // clock up to which GuessTime has been moved on
    int32_t LastFrame = 0;  // clock at the previous frame's update
    uint8_t MemoHeld = 0;   // the resuming inputs held at the previous frame, one bit each

    static std::shared_ptr<TPause> build();

    // Once per play frame, right after the input snapshot: starts, holds or
    // ends the pause. Returns Activ.
    uint8_t update();
    // The field's cover, centred on the field, at the current scale.
    void draw() const;
    // Ends a pause at once (the player gave up): the music goes on, the clock too.
    void end();
    // Begins the pause now unless it is on: a box is about to open over the puzzle.
    void hold();

private:
    void begin(int32_t holdFrom);
    void holdClock(int32_t now);
};
