// The screen on which a puzzle is solved. Entered once after the first title
// menu; never returns.
#pragma once

[[noreturn]] void PlayLoop();

// One pass of the play loop: one presented frame (while paused, the pause
// picture in place of the target, the pieces and the butterflies), then the
// menu after a win or the solution after Escape, the music restart, and the
// end of the program on a close request.
void PlayLoopFrame();
