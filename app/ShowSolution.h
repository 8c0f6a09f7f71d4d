// The screen that reveals the solution after the player gave up; returns
// once the menu after it has started the next puzzle.
#pragma once

void Show_Solution();
