// The frame at another scale, in a window or filling the display.
#pragma once

#include <cstdint>

// Everything that follows the scale made anew for scale s and cell size
// `cell`: the icon bar, the start button, the window (or the full-screen
// frame) and the drawing state. The puzzle stays.
void Rescale(float s, int32_t cell);
// Rescale at s with its own cell size, Int(48 · s).
void Rescale(float s);
// The largest whole cell that fits the display the window is on, 0 when none does.
int32_t FullScreenCell();
// Desktop full screen at FullScreenCell(), or back to the window as it was;
// the choice is saved at once.
void EnterFullScreen();
void LeaveFullScreen();
// F11 or Alt+Enter went down in this frame's snapshot: switch.
void FollowFullScreenKeys();
// The display's height changed (a page resized or zoomed): the size the
// start-up would pick for it now, in the window or in full screen.
void FollowDisplayHeight();
