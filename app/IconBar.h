// The title's icon bar: each icon's pictures, shortcut, action and screens in
// one table, so that a new icon is one more entry.
#pragma once

#include "platform/platform.h"

#include <array>
#include <cstdint>

// The screens a shortcut is read on; only the title shows the bar itself.
enum class ShortcutScreen : uint8_t { Title, Solution, Puzzle };

struct IconEntry {
    int32_t frame;       // its cell of the icon sheet and of the caption sheet
    int32_t otherFrame;  // the cell while it offers its other action; frame for icons of one
    bool (*showsOther)();                    // true while otherFrame stands; null for icons of one
    bool (*isKey)(const plat::KeyPress&);    // its shortcut (repeats are never one)
    bool keyAsksFirst;   // the key asks the quit question before acting; a click does not
    bool inPuzzle;       // its key works in a puzzle too: it leaves the puzzle undisturbed
    void (*perform)();   // what a click does, its picture's flip included
};

// Indices into IconBar(), in the order the icons stand from left to right.
enum IconIndex : int32_t { RestartIcon, MusicIcon, SoundIcon, SizeIcon, HelpIcon, QuitIcon, OptionsIcon, RecordsIcon,
                         IconCount };

const std::array<IconEntry, IconCount>& IconBar();

// The bar is built 664 wide for six icons at start-up but 498 wide whenever a
// size change rebuilds it, so the bar narrows after the first change; both are
// kept as the game has always shown them, each icon as wide as with six.
inline constexpr int32_t IconBarWidthAtStartUp = 664 * IconCount / 6;
inline constexpr int32_t IconBarWidthAfterResize = 498 * IconCount / 6;
// The sheets' cells and the dock's timing.
inline constexpr int32_t IconFrameSize = 166;
inline constexpr int32_t IconSlideMs = 1200;
inline constexpr int32_t IconHoldMs = 2400;
// IconSlideMs, or at once (a ramp of one millisecond) with less motion.
int32_t IconSlideTime();

// HiddenMacDock made anew `width` wide, every icon showing what a click on it does now.
void BuildIconBar(int32_t width);
// Each icon's cell as the settings stand: music on while it is off, and so on.
void ShowIconStates();
// The captions of GameLanguage for the bar as it stands.
void UseIconCaptions();
// A click on icon `chosen`.
void PerformIcon(int32_t chosen);
// The quit question; ends the program on yes.
void AskToQuit();
