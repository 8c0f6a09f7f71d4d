/*
 * Defines the shared game state with the values of a fresh start, and puts them back in
 * resetGlobals(). The two lists are kept in step by hand: a new variable needs its initial value
 * here and the same value there, or one game's state leaks into the next in the same process. The
 * constants are left out of the reset.
 */
#include "app/Globals.h"

#include "app/PuzzleInPlay.h"
#include "app/TPause.h"
#include "effects/TBfly.h"
#include "puzzle/TBricks.h"

uint8_t MusicOn = 1;
uint8_t SoundOn = 1;
uint8_t BigSize = 1;
// The same number as FirstLevel: level 1 has two pieces.
int32_t BrickTotalCount = 2;
uint8_t BflyNr = 0;  // drawn at start-up

uint8_t PieceMarks = 0;
uint8_t PieceColours = 0;
uint8_t CalmPlay = 0;
uint8_t MusicVolume = 100;
uint8_t SoundsVolume = 100;
uint8_t ReducedMotion = 0;
std::string LanguageChoice = "system";

Language GameLanguage = Language::build("de");

uint8_t The_very_beginning = 1;
uint8_t Won = 0;
uint8_t ToLate = 0;
int32_t GuessTime = 0;
int32_t TotalLen = 0;
float TimeLen = 0.0f;

float GlobalScale = 0.0f;
int32_t cell_size = 0;
// The field is 20 cells square and the window one cell wider. At a cell_size of 48, Rescale makes
// screen_size 960 and opens a window of 1008 by 960.
const int32_t cell_count = 20;
int32_t screen_size = 0;
uint8_t FullScreen = 0;
// Can be 1 while FullScreen is still 0: ReadConfigFile sets it from the file, whereas
// EnterFullScreen sets both only once the switch has worked.
uint8_t FullScreenWanted = 0;
// Zero means no scale has been picked yet, and FollowWindowRoom refits nothing until it is
// positive.
float WindowScale = 0.0f;
plat::WindowRoom SeenWindowRoom;
int32_t PictureSetInForce = 1;

std::vector<std::shared_ptr<TBricks>> Bricks;
std::shared_ptr<TPointList> TestPointList;
const int32_t Brickminimalcount = 3;
const int32_t Brickmaximalcount = 7;
uint8_t Bloody_whole = 0;

std::shared_ptr<TAction> Action;
std::shared_ptr<TRectMouseInteraction> StartButton;
std::shared_ptr<THiddenMacDock> HiddenMacDock;
const int32_t CntAllBfly = 3;
std::vector<std::shared_ptr<TBfly>> Bfly;
int32_t Bflyidx = 0;
// Exists from the start, unlike the other shared objects here, so the reset builds a new one
// instead of leaving it empty.
std::shared_ptr<TPause> Pause = TPause::build();

plat::PictureRef QuiltoTitle;
plat::PictureRef LevelTitles;
plat::PictureRef LevelTitlesGlow;
plat::PictureRef StarShowerImage;
plat::PictureRef Background;
plat::PictureRef TimeTrack;
plat::PictureRef BrickImage;
plat::PictureRef EmptyBrickImage;
plat::PictureRef BrickMarksImage;
plat::PictureRef PausePicture;

plat::SoundRef MusicSound;
plat::SoundRef StarShowerSound;
plat::SoundRef WonSound;
plat::SoundRef WrongMovementSound;
plat::SoundRef ApplausSound;
plat::SoundRef KlickSound;
plat::SoundRef KlackSound;
plat::SoundRef BlibSound;
plat::SoundRef ShowSolutionSound;
plat::Channel MusicChannel;

std::string ini_file_name;
std::set<std::string> UnsavedReported;

void resetGlobals() {
    MusicOn = 1;
    SoundOn = 1;
    BigSize = 1;
    BrickTotalCount = 2;
    BflyNr = 0;
    ResetPuzzleInPlay();
    PieceMarks = 0;
    PieceColours = 0;
    CalmPlay = 0;
    MusicVolume = 100;
    SoundsVolume = 100;
    ReducedMotion = 0;
    LanguageChoice = "system";
    GameLanguage = Language::build("de");
    The_very_beginning = 1;
    Won = 0;
    ToLate = 0;
    GuessTime = 0;
    TotalLen = 0;
    TimeLen = 0.0f;
    GlobalScale = 0.0f;
    cell_size = 0;
    screen_size = 0;
    FullScreen = 0;
    FullScreenWanted = 0;
    WindowScale = 0.0f;
    SeenWindowRoom = {};
    PictureSetInForce = 1;
    Bricks.clear();
    TestPointList.reset();
    Bloody_whole = 0;
    Action.reset();
    StartButton.reset();
    HiddenMacDock.reset();
    Bfly.clear();
    Bflyidx = 0;
    Pause = TPause::build();
    // The list holds addresses, so reset() empties the globals themselves and not copies of them.
    for (auto* picture : {&QuiltoTitle, &LevelTitles, &LevelTitlesGlow, &StarShowerImage,
                          &Background, &TimeTrack, &BrickImage, &EmptyBrickImage, &BrickMarksImage,
                          &PausePicture}) {
        picture->reset();
    }
    for (auto* sound : {&MusicSound, &StarShowerSound, &WonSound, &WrongMovementSound,
                        &ApplausSound, &KlickSound, &KlackSound, &BlibSound,
                        &ShowSolutionSound}) {
        sound->reset();
    }
    MusicChannel = plat::Channel{};
    ini_file_name.clear();
    // Lets a failed save of the same file be reported again in the next game.
    UnsavedReported.clear();
    // Type-level globals (TBricks::AllPointList, TBfly::Image, …) are reset
    // here too, by the parts that own them.
    TBricks::AllPointList.reset();
    TBricks::AllPointCandidats.reset();
    // TBfly clears its own type-level state, while the two TBricks pointers are emptied directly.
    TBfly::resetTypeGlobals();
}
