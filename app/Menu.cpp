#include "app/Menu.h"

#include "app/Edition.h"
#include "app/FullScreen.h"
#include "app/Globals.h"
#include "app/HelpExport.h"
#include "app/ScreenFrame.h"
#include "app/Shortcuts.h"
#include "effects/TBfly.h"
#include "effects/THiddenMacDock.h"
#include "effects/TMacDockImitat_Horizontal.h"
#include "effects/TStarShower.h"
#include "input/TAction.h"
#include "input/TRectMouseInteraction.h"
#include "puzzle/Generator.h"

#include <cmath>

namespace {

constexpr int32_t SlideMs = 1200;
constexpr int32_t HoldMs = 2400;
constexpr int32_t TopLevel = 10;
constexpr int32_t FirstLevel = 2;

// Icon i shows the frame of the action a click performs.
constexpr int32_t MusicIcon = 1, SoundIcon = 2, SizeIcon = 3;
constexpr int32_t MusicOnFrame = 6, SoundOnFrame = 7, BiggerFrame = 8;

int32_t scaled(float v) { return static_cast<int32_t>(v * GlobalScale); }

// The level rules for the puzzle just finished; returns this visit's star
// shower, none unless it was solved in time.
std::shared_ptr<TStarShower> applyLevelRules() {
    plat::useColour(255, 255, 255);
    std::shared_ptr<TStarShower> shower;
    if (Won == 2) {
        BrickTotalCount = std::max(FirstLevel, BrickTotalCount - 1);
    } else if (TimeLen >= 1.0f) {
        // Solved late: the level stays.
    } else if (The_very_beginning == 0) {
        BrickTotalCount = std::min(TopLevel, BrickTotalCount + 1);
        if (BrickTotalCount == TopLevel) {
            if (SoundOn == 1) plat::startSound(ApplausSound);
            BflyNr = static_cast<uint8_t>((BflyNr + 1) % 13);
            TBfly::cfg(120, 140);
            if (Bfly.size() < static_cast<size_t>(CntAllBfly)) Bfly.resize(static_cast<size_t>(CntAllBfly));
            for (Bflyidx = 0; Bflyidx < CntAllBfly; ++Bflyidx) Bfly[static_cast<size_t>(Bflyidx)] = TBfly::build();
        }
        const int32_t n = BrickTotalCount;
        shower = TStarShower::build(static_cast<int32_t>(std::pow(1.75, n + 1)), (n - 3) * 286 + 2000,
                                    scaled(300.0f));
    }
    BuildBrickCombination();
    The_very_beginning = 0;
    return shower;
}

void startPuzzle() {
    plat::presentFrame();  // shows the glowing level title
    WaitUntilReleased({plat::key::Enter});
    plat::useColour(255, 255, 255);
    GuessTime = plat::clockMs();
    // Hidden at once on the next visit unless the mouse is at the bottom.
    HiddenMacDock->Imitat->StopAnimation();
    HiddenMacDock->Activ = 0;
    HiddenMacDock->MemoTime = 0;
    for (const auto& butterfly : Bfly)
        if (butterfly) butterfly->act = 6;
}

void toggleMusic() {
    auto& frames = HiddenMacDock->Imitat->FrameIndex;
    if (MusicOn == 1) {
        plat::stopPlayback(MusicChannel);
        MusicChannel = {};
        MusicOn = 0;
        frames[MusicIcon] = MusicOnFrame;
    } else {
        MusicChannel = plat::startSound(MusicSound);
        MusicOn = 1;
        frames[MusicIcon] = MusicIcon;
    }
}

void toggleSounds() {
    auto& frames = HiddenMacDock->Imitat->FrameIndex;
    SoundOn = SoundOn == 1 ? 0 : 1;
    frames[SoundIcon] = SoundOn == 1 ? SoundIcon : SoundOnFrame;
}

// In full screen the size icon gives back the window as it was.
void changeWindowSize() {
    if (FullScreen == 1) {
        LeaveFullScreen();
        return;
    }
    // From the table's scale, not the drawn one: a window fitted to a small
    // room would otherwise drift from the table with each change.
    WindowScale = BigSize == 1 ? WindowScale - 0.25f : WindowScale + 0.25f;
    BigSize = BigSize == 1 ? 0 : 1;
    Rescale(WindowScale);
}

}  // namespace

void PerformIcon(int32_t chosen) {
    switch (chosen) {
        case 0:
            BrickTotalCount = FirstLevel;
            BuildBrickCombination();
            break;
        case 1: toggleMusic(); break;
        case 2: toggleSounds(); break;
        case 3: changeWindowSize(); break;
        case 4: ExportHelp(); break;
        default: plat::endProgram();
    }
}

void DrawTitleBackdrop() {
    const float s = GlobalScale;
    DrawBackground();
    if (TimeLen >= 1.0f) TimeLen = 1.0f;
    DrawTimeBar(PlayRampColour(TimeLen));
    plat::useColour(255, 255, 255);
    if (QuiltoTitle) plat::drawPicture(*QuiltoTitle, 143.0f * s, 280.0f * s);
}

void DrawLevelTitle(bool glowing) {
    const float s = GlobalScale;
    const auto& titles = glowing ? LevelTitlesGlow : LevelTitles;
    if (titles) plat::drawPicture(*titles, 239.0f * s, 564.0f * s, BrickTotalCount - 2);
}

int32_t DrawTitleEffects(const std::shared_ptr<TStarShower>& shower) {
    const int32_t chosen = HiddenMacDock->show(SlideMs, HoldMs);
    if (shower) shower->draw();
    const float s = GlobalScale;
    plat::useZoom(s, s);
    plat::useOpacity(1.0f);
    for (Bflyidx = 0; Bflyidx < CntAllBfly && Bflyidx < static_cast<int32_t>(Bfly.size()); ++Bflyidx) {
        if (const auto butterfly = Bfly[static_cast<size_t>(Bflyidx)]) butterfly->show();
    }
    plat::useTurn(0.0f);
    return chosen;
}

void Menu() {
    const std::shared_ptr<TStarShower> shower = applyLevelRules();
    for (;;) {
        Action->update();
        FollowFullScreenKeys();
        FollowWindowRoom();
        DrawTitleBackdrop();
        StartButton->update();
        if (StartButton->activ != 0 || Action->Enter == 1) {
            DrawLevelTitle(true);
            if (StartButton->activ == 4 || Action->Enter == 1) {
                startPuzzle();
                return;
            }
        } else {
            DrawLevelTitle(false);
            if (Action->Escape == 1) {
                WaitUntilReleased({plat::key::Escape});
                const Edition edition = CurrentEdition();
                if (plat::askYesNo(edition.quitQuestion, edition.yes, edition.no)) plat::endProgram();
            }
        }
        const int32_t chosen = DrawTitleEffects(shower);
        plat::presentFrame();
        const int32_t asked = chosen >= 0 ? chosen : ShortcutIcon(ShortcutScreen::Title);
        if (asked >= 0) PerformIcon(asked);
        plat::useColour(255, 255, 255);
        KeepMusicPlaying();
        if (Action->Close == 1) plat::endProgram();
    }
}
