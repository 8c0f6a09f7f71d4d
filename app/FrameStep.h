// One pass of a screen loop, the same on every screen: the input snapshot,
// the full-screen keys, a changed display height and the window refitted to
// a changed room; the screen's own drawing, presenting and reactions; then
// the colour back to white, the music kept going, a changed setting saved
// and the close request followed.
#pragma once

#include <functional>

// What the screen's own part of a frame decided.
struct FrameEnd {
    bool leave = false;  // its loop ends now: the closing steps are the next screen's
    bool music = true;   // restart the music once it has ended (a pause holds it)
};

// False when `content` left its screen.
bool FrameStep(const std::function<FrameEnd()>& content);
