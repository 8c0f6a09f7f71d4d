// The program body: from the entry to the title menu and the play loop.
// Never returns; the game ends through plat::endProgram().
#pragma once

#include <cstdint>

[[noreturn]] void QuiltoMain();

// The drawing scale for a desktop of `height` pixels and the BigSize flag.
float ScaleForDesktop(int32_t height, uint8_t bigSize);
