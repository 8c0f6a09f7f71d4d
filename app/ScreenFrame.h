// The pieces of a frame that the title menu and the solution display share:
// every screen loop draws the background at double scale and the time bar
// under its track, keeps the music going and waits for keys to come up.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>

class TRectMouseInteraction;

using Rgb = std::array<uint8_t, 3>;

// The play loop's ramp: green to t = 0.5, yellow at 0.75, red from 1.0.
Rgb PlayRampColour(float t);
// The solution display's own ramp: green at 0, yellow at 0.5, red from 1.0.
Rgb SolutionRampColour(float t);

// Background at scale (2s, 2s), then the scale back to (s, s).
void DrawBackground();
// The bar for TimeLen in `colour`, then the track over it in white.
void DrawTimeBar(Rgb colour);
// The track alone, in white.
void DrawTimeTrack();
// Restarts the music from the beginning once it has ended, while it is on.
void KeepMusicPlaying();
// Polls, without drawing, until none of the keys is held.
void WaitUntilReleased(std::initializer_list<int32_t> keys);

// The level title's rectangle at the current scale.
std::shared_ptr<TRectMouseInteraction> BuildStartButton();
