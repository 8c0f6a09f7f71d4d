// The win check, run after every accepted turn and every drop in the field.
#pragma once

#include <cstdint>

// Sets Won to 1 (with the win sound) when the pieces cover the whole target
// shape and the puzzle was still running; never changes Won otherwise.
uint8_t Win_Control();
