// The screen on which a puzzle is solved. Entered once after the first title
// menu; never returns.
#pragma once

[[noreturn]] void PlayLoop();
