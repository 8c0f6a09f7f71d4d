// The frame at another scale, in a window or filling the display.
#pragma once

#include <cstdint>

// Everything that follows the scale made anew for scale s and cell size
// `cell`: the icon bar, the start button, the window (or the full-screen
// frame) and the drawing state. The puzzle stays.
void Rescale(float s, int32_t cell);
// The window at scale s: its own cell size, Int(48 · s), where the window
// fits the room the desktop leaves; else the largest whole cell that fits,
// at the scale of that cell.
void Rescale(float s);
// The cell of a window at scale s, as Rescale(s) takes it.
int32_t WindowCell(float s);
// The window made anew when the room changed so that it no longer fits, or
// fits a bigger cell again (its frame became known, a panel came or went).
void FollowWindowRoom();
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
