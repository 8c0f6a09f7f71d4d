// The title screen between two puzzles: applies the level rules, builds the
// next puzzle and returns when the player starts it.
#pragma once

#include <cstdint>
#include <memory>

void Menu();

// One title frame in three steps, between which the menu reads its input:
// background, time bar and title; the level's title; the icon bar, the
// visit's star shower and the butterflies (returns the icon the bar reports
// chosen, or -1).
class TStarShower;
void DrawTitleBackdrop();
void DrawLevelTitle(bool glowing);
int32_t DrawTitleEffects(const std::shared_ptr<TStarShower>& shower);
