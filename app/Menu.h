// The title screen between two puzzles: applies the level rules, builds the
// next puzzle and returns when the player starts it.
#pragma once

#include <cstdint>
#include <memory>

void Menu();

// What a click on icon `chosen` of the title's bar does, its picture's flip
// included: 0 start again at the first level, 1 music, 2 sounds, 3 the
// window's size, 4 help, 5 quit.
void PerformIcon(int32_t chosen);

// One title frame in three steps, between which the menu reads its input:
// background, time bar and title; the level's title; the icon bar, the
// visit's star shower and the butterflies (returns the icon the bar reports
// chosen, or -1).
class TStarShower;
void DrawTitleBackdrop();
void DrawLevelTitle(bool glowing);
int32_t DrawTitleEffects(const std::shared_ptr<TStarShower>& shower);
