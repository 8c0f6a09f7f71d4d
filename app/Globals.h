// The game state: program-wide globals that every part reads and writes
// directly. Initial values are those a fresh start sees; resetGlobals()
// restores them (tests run many games in one process).
#pragma once

#include "app/Language.h"
#include "platform/platform.h"

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class TPointList;
class TBricks;
class TAction;
class TRectMouseInteraction;
class THiddenMacDock;
class TBfly;
class TPause;

// ---- settings and progress (stored in the settings file)
extern uint8_t MusicOn;
extern uint8_t SoundOn;
extern uint8_t BigSize;
extern int32_t BrickTotalCount;
inline constexpr int32_t FirstLevel = 2;  // BrickTotalCount of the first level
extern uint8_t BflyNr;

// ---- the player's options (kept in settings.conf beside FullScreenWanted)
extern uint8_t PieceMarks;     // 0 off, 1 every cell carries its colour row's mark
extern uint8_t PieceColours;   // 0 the game's table, 1 the set for colour-blind eyes
extern uint8_t CalmPlay;       // 1: no time limit; solves count as in time, apart in the records
extern uint8_t MusicVolume;    // per cent, 0 to 100 in steps of 10
extern uint8_t SoundsVolume;   // per cent, 0 to 100 in steps of 10
extern uint8_t ReducedMotion;  // 1: nothing flies or slides
// "system" or one of ShippedLanguages(); GameLanguage follows it.
extern std::string LanguageChoice;

// ---- the language of the player's texts, chosen once at start-up
extern Language GameLanguage;

// ---- flow and timing
extern uint8_t The_very_beginning;
extern uint8_t Won;       // 0 running, 1 solved by the player, 2 solution shown
extern uint8_t ToLate;
extern int32_t GuessTime;  // clock at the start of the current puzzle, ms
extern int32_t TotalLen;   // time limit of the current puzzle, ms
extern float TimeLen;      // fraction of the limit used, frozen at 1.0

// ---- geometry
extern float GlobalScale;
extern int32_t cell_size;
extern const int32_t cell_count;
extern int32_t screen_size;
extern uint8_t FullScreen;        // 1 while the frame fills the display
extern uint8_t FullScreenWanted;  // the choice kept in the config file of our own
// The window's scale as the size table gives it, before it is fitted to the
// room the desktop leaves; given back on leaving full screen.
extern float WindowScale;
extern plat::WindowRoom SeenWindowRoom;  // the room the window was last fitted to
extern int32_t PictureSetInForce;  // 1 plain, 2 twice the detail

// ---- puzzle
extern std::vector<std::shared_ptr<TBricks>> Bricks;
extern std::shared_ptr<TPointList> TestPointList;
extern const int32_t Brickminimalcount;
extern const int32_t Brickmaximalcount;
extern uint8_t Bloody_whole;

// ---- objects of the screens
extern std::shared_ptr<TAction> Action;
extern std::shared_ptr<TRectMouseInteraction> StartButton;
extern std::shared_ptr<THiddenMacDock> HiddenMacDock;
extern const int32_t CntAllBfly;
extern std::vector<std::shared_ptr<TBfly>> Bfly;
extern int32_t Bflyidx;
extern std::shared_ptr<TPause> Pause;  // of the play loop

// ---- pictures
extern plat::PictureRef QuiltoTitle;
extern plat::PictureRef LevelTitles;
extern plat::PictureRef LevelTitlesGlow;
extern plat::PictureRef StarShowerImage;
extern plat::PictureRef Background;
extern plat::PictureRef TimeTrack;
extern plat::PictureRef BrickImage;
extern plat::PictureRef EmptyBrickImage;
extern plat::PictureRef BrickMarksImage;  // the tile with a mark, a frame per colour row
extern plat::PictureRef PausePicture;  // covers the field while paused

// ---- sounds
extern plat::SoundRef MusicSound;
extern plat::SoundRef StarShowerSound;
extern plat::SoundRef WonSound;
extern plat::SoundRef WrongMovementSound;
extern plat::SoundRef ApplausSound;
extern plat::SoundRef KlickSound;
extern plat::SoundRef KlackSound;
extern plat::SoundRef BlibSound;
extern plat::SoundRef ShowSolutionSound;
extern plat::Channel MusicChannel;  // default: none

// ---- paths
extern std::string ini_file_name;
// The settings files whose failed save was already reported this run.
extern std::set<std::string> UnsavedReported;

// Every global above, and the type-level globals of the game's types, back
// to its initial value.
void resetGlobals();
