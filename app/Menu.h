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
// With less motion the still celebration stands in for the shower and the
// butterflies, and the bar shows and hides without sliding.
class TStarShower;
class TStillCelebration;
void DrawTitleBackdrop();
void DrawLevelTitle(bool glowing);
int32_t DrawTitleEffects(const std::shared_ptr<TStarShower>& shower,
                         const std::shared_ptr<TStillCelebration>& still = nullptr);
