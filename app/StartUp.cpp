#include "app/StartUp.h"

#include "app/EmbeddedFiles.h"
#include "app/Globals.h"
#include "app/IniFile.h"
#include "app/ScreenFrame.h"
#include "app/Menu.h"
#include "app/PlayLoop.h"
#include "effects/THiddenMacDock.h"
#include "input/TAction.h"

#include <cstdio>
#include <cstdlib>

float ScaleForDesktop(int32_t height, uint8_t bigSize) {
    const bool big = bigSize == 1;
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
    // 1. built-in files; 2. the OpenGL drawing layer is the SDL backend's own choice
    registerBuiltinFiles();
    // 3.
    ini_file_name = plat::environment("HOME") + "/.Quilto.ini";
    // 4.
    BflyNr = static_cast<uint8_t>(plat::randomInt(0, 12));
    // 5., 6.
    ReadIniFile();
    plat::atProgramEnd(SaveIniFile);
    // 7., 8.
    GlobalScale = ScaleForDesktop(plat::displayHeight(), BigSize);
    const float s = GlobalScale;
    cell_size = static_cast<int32_t>(48.0f * s);
    // 9.
    QuiltoTitle = plat::loadPicture("incbin::Images/NewTitle.jpg");
    LevelTitles = plat::loadPicture("incbin::Images/NewLevelTitles.jpg", 522, 104, 9);
    LevelTitlesGlow = plat::loadPicture("incbin::Images/NewLevelTitlesGlow.jpg", 522, 104, 9);
    // 10.
    StartButton = BuildStartButton();
    // 11.
    plat::seedRandom(plat::clockMs());
    // 12.
    plat::nameWindow("Quilto");
    // 13.
    Action = std::make_shared<TAction>();
    // 14.
    StarShowerImage = plat::loadPicture("incbin::Images/Star.png");
    if (StarShowerImage) plat::centreHandle(*StarShowerImage);
    // 15.
    Bfly.assign(CntAllBfly, nullptr);
    // 16.
    screen_size = cell_size * cell_count;
    // 17., 18. (icon bar)
    HiddenMacDock = THiddenMacDock::build(664, 6, "incbin::Images/NewMenuSymbols.png", 166, 166,
                                          "incbin::Images/NewMenuTitles.png", true);
    if (MusicOn == 0) HiddenMacDock->Imitat->FrameIndex[1] = 6;
    if (SoundOn == 0) HiddenMacDock->Imitat->FrameIndex[2] = 7;
    if (BigSize == 0) HiddenMacDock->Imitat->FrameIndex[3] = 8;
    // 19.
    if (!plat::openWindow(screen_size + cell_size, screen_size)) {
        std::fprintf(stderr, "Quilto: cannot open the window: %s\n", plat::windowError().c_str());
        std::exit(1);
    }
    // 20.
    plat::useBlend(plat::Blend::Alpha);
    plat::useZoom(s, s);
    plat::useMaskColour(255, 0, 255);
    // 21.
    Background = plat::loadPicture("incbin::Images/Background-504x480.jpg");
    TimeTrack = plat::loadPicture("incbin::Images/TimeTrack.png");
    // 22.
    plat::useZoom(2.0f * s, 2.0f * s);
    if (Background) plat::drawPicture(*Background, 0.0f, 0.0f);
    plat::useZoom(s, s);
    if (QuiltoTitle) plat::drawPicture(*QuiltoTitle, 143.0f * s, 280.0f * s);
    if (TimeTrack) plat::drawPicture(*TimeTrack, static_cast<float>(screen_size), 0.0f);
    if (LevelTitles) plat::drawPicture(*LevelTitles, 239.0f * s, 564.0f * s, BrickTotalCount - 2);
    // 22.5 (icon bar)
    HiddenMacDock->show(1200, 2400);
    plat::presentFrame();
    // 23.
    BrickImage = plat::loadPicture("incbin::Images/Brick-2.png");
    EmptyBrickImage = plat::loadPicture("incbin::Images/Empty.png");
    // 24.
    Bricks.assign(static_cast<size_t>(BrickTotalCount), nullptr);
    // 25.
    {
        const auto spoken = plat::decodeSound("incbin::Audio/QuiltoSpoken.ogg");
        if (SoundOn == 1) plat::startSound(spoken);
    }
    // 26.
    MusicSound = plat::decodeSound("incbin::Audio/Quiltu-2-Quality-1.ogg");
    if (MusicOn == 1) MusicChannel = plat::startSound(MusicSound);
    // 27.
    StarShowerSound = plat::decodeSound("incbin::Audio/NewStarShower-Quality-1.ogg");
    WonSound = plat::decodeSound("incbin::Audio/NewWon.ogg");
    WrongMovementSound = plat::decodeSound("incbin::Audio/WrongMovement-Quality-1.ogg");
    ApplausSound = plat::decodeSound("incbin::Audio/Applaus-long-version-Quality-0.ogg");
    KlickSound = plat::decodeSound("incbin::Audio/Klick-Quality-0.ogg");
    KlackSound = plat::decodeSound("incbin::Audio/Klack-Quality-0.ogg");
    BlibSound = plat::decodeSound("incbin::Audio/Blib-Quality-0.ogg");
    ShowSolutionSound = plat::decodeSound("incbin::Audio/NewShowSolution.ogg");
    // 28., 29.
    Menu();
    PlayLoop();
}
