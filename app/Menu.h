// The title screen between two puzzles: applies the level rules, builds the
// next puzzle and returns when the player starts it.
#pragma once

void Menu();
