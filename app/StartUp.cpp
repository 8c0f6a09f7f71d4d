#include "app/StartUp.h"

#include "app/ConfigFile.h"
#include "app/Edition.h"
#include "app/FullScreen.h"
#include "app/EmbeddedFiles.h"
#include "app/Globals.h"
#include "app/Loudness.h"
#include "app/IconBar.h"
#include "app/PictureSet.h"
#include "app/IniFile.h"
#include "app/ScreenFrame.h"
#include "app/Menu.h"
#include "app/OptionKeys.h"
#include "app/PlayLoop.h"
#include "app/PuzzleInPlay.h"
#include "app/RecordsFile.h"
#include "effects/THiddenMacDock.h"
#include "input/TAction.h"

#include <cstdio>
#include <cstdlib>
#include <string>

float ScaleForDesktop(int32_t height, uint8_t bigSize) {
    const bool big = bigSize == 1;
    if (height > 1920) return big ? 2.0f : 1.75f;
    if (height > 1440) return big ? 1.5f : 1.25f;
    if (height > 960) return big ? 1.0f : 0.75f;
    if (height > 720) return big ? 0.75f : 0.5f;
    if (height > 480) return big ? 0.5f : 0.25f;
    return big ? 0.35f : 0.1f;
}

namespace {

void registerBuiltinFiles() {
    for (const auto& file : embeddedFiles()) {
        plat::registerBuiltinFile(file.name, {file.begin, static_cast<size_t>(file.end - file.begin)});
    }
}

}  // namespace

void QuiltoMain() {
    registerBuiltinFiles();
    GameLanguage = LanguageOfEnvironment();
    BflyNr = static_cast<uint8_t>(plat::randomInt(0, 12));  // kept unless the settings name one
    ini_file_name = plat::gameFilePath(plat::GameFile::Settings);
    if (ini_file_name.empty()) {
        // Translators: a line on standard error; keep "Quilto: " at its start.
        std::fputs(std::string(GameLanguage.translated(
                       "standard error", "Quilto: no home folder, so the settings will not be saved\n"))
                       .c_str(),
                   stderr);
    } else {
        plat::removeStaleReplacements(ini_file_name);  // left by a game killed while saving
        ReadIniFile();
    }
    plat::atProgramEnd(SaveIniFile);
    plat::removeStaleReplacements(ConfigFilePath());
    ReadConfigFile();
    GameLanguage = ChosenLanguage();  // the player's own choice over the environment's
    // Runs before SaveIniFile: a puzzle from a code is not the level to keep.
    plat::atProgramEnd(LeaveReplayedLevel);
    plat::removeStaleReplacements(RecordsFilePath());
    ReadRecordsFile();

    const int32_t desktop = plat::displayHeight();
    GlobalScale = ScaleForDesktop(desktop, BigSize);
    WindowScale = GlobalScale;
    SeenWindowRoom = plat::windowRoom();
    cell_size = WindowCell(GlobalScale);
    if (cell_size != static_cast<int32_t>(48.0f * GlobalScale)) GlobalScale = static_cast<float>(cell_size) / 48.0f;
    // Full screen as last time: the frame at the largest whole cell of the display.
    const bool full = FullScreenWanted == 1 && desktop / cell_count > 0;
    if (full) {
        cell_size = desktop / cell_count;
        GlobalScale = static_cast<float>(cell_size) / 48.0f;
    }
    const float s = GlobalScale;
    UsePictureSetFor(s);

    // Loaded before the mask turns magenta: these JPEGs are keyed on black.
    LoadTitlePictures();
    StartButton = BuildStartButton();
    plat::seedRandom(plat::clockMs());
    plat::nameWindow("Quilto");
    plat::useWindowIcon("incbin::Images/Icon.png");
    Action = std::make_shared<TAction>();
    Bfly.assign(CntAllBfly, nullptr);
    screen_size = cell_size * cell_count;

    // The icons offer what a click does: music on while it is off, and so on.
    BuildIconBar(IconBarWidthAtStartUp);

    // Decoded while the window opens.
    plat::useMaskColour(255, 0, 255);
    LoadFramePictures();
    if (!plat::openWindow(screen_size + cell_size, screen_size)) {
        // Translators: a line on standard error; keep "Quilto: " at its start. %s is the
        // reason, as the system gives it (in English).
        const std::string said = WithValue(
            GameLanguage.translated("standard error", "Quilto: cannot open the window: %s\n"), plat::windowError());
        std::fputs(said.c_str(), stderr);
        std::exit(1);
    }
    if (full) {
        if (plat::useFullScreen(true)) FullScreen = 1;
        else Rescale(WindowScale);  // refused: the window after all
    }
    plat::useBlend(plat::Blend::Alpha);
    plat::useZoom(GlobalScale, GlobalScale);

    // One title frame at once, so the window is not blank while the sounds decode.
    plat::useZoom(2.0f * s, 2.0f * s);
    if (Background) plat::drawPicture(*Background, 0.0f, 0.0f);
    plat::useZoom(s, s);
    if (QuiltoTitle) plat::drawPicture(*QuiltoTitle, 143.0f * s, 280.0f * s);
    if (TimeTrack) plat::drawPicture(*TimeTrack, static_cast<float>(screen_size), 0.0f);
    if (LevelTitles) plat::drawPicture(*LevelTitles, 239.0f * s, 564.0f * s, BrickTotalCount - 2);
    HiddenMacDock->show(IconSlideTime(), IconHoldMs);
    plat::presentFrame();

    LoadPiecePictures();
    Bricks.assign(static_cast<size_t>(BrickTotalCount), nullptr);
    {
        // Started before the music decodes, so it plays during the loading.
        const auto spoken = plat::decodeSound("incbin::Audio/QuiltoSpoken.ogg");
        PlayEffect(spoken);
    }
    MusicSound = plat::decodeSound("incbin::Audio/Quiltu-2-Quality-1.ogg");
    if (MusicOn == 1) StartMusic();
    StarShowerSound = plat::decodeSound("incbin::Audio/NewStarShower-Quality-1.ogg");
    WonSound = plat::decodeSound("incbin::Audio/NewWon.ogg");
    WrongMovementSound = plat::decodeSound("incbin::Audio/WrongMovement-Quality-1.ogg");
    ApplausSound = plat::decodeSound("incbin::Audio/Applaus-long-version-Quality-0.ogg");
    KlickSound = plat::decodeSound("incbin::Audio/Klick-Quality-0.ogg");
    KlackSound = plat::decodeSound("incbin::Audio/Klack-Quality-0.ogg");
    BlibSound = plat::decodeSound("incbin::Audio/Blib-Quality-0.ogg");
    ShowSolutionSound = plat::decodeSound("incbin::Audio/NewShowSolution.ogg");

    Menu();  // the first visit builds a puzzle for the stored level and waits for the start
    PlayLoop();
}
