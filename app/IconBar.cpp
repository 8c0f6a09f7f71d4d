#include "app/IconBar.h"

#include "app/Edition.h"
#include "app/FullScreen.h"
#include "app/Globals.h"
#include "app/Loudness.h"
#include "app/HelpExport.h"
#include "app/OptionsScreen.h"
#include "effects/THiddenMacDock.h"
#include "effects/TMacDockImitat_Horizontal.h"
#include "app/PuzzleInPlay.h"
#include "app/RecordsScreen.h"

#include <string>

namespace {

bool plain(const plat::KeyPress& p) { return !p.control && !p.alt; }
bool withControl(const plat::KeyPress& p) { return p.control && !p.alt; }

void restart() {
    RestartAtFirstLevel();
    BuildNextPuzzle();
}

void toggleMusic() {
    if (MusicOn == 1) {
        plat::stopPlayback(MusicChannel);
        MusicChannel = {};
        MusicOn = 0;
    } else {
        StartMusic();
        MusicOn = 1;
    }
    ShowIconStates();
}

void toggleSounds() {
    SoundOn = SoundOn == 1 ? 0 : 1;
    ShowIconStates();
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

void help() { ExportHelp(); }
void quit() { plat::endProgram(); }

// The cells 6, 7 and 8 hold the other halves of the music, sounds and size
// icons; the options icon has cell 9, the records cell 10. The pad's Start
// opens the options too, its Y the records (as R).
// + and − each go one way only, as the size icon flips between the two sizes.
const std::array<IconEntry, IconCount> icons{{
    {0, 0, nullptr, [](const plat::KeyPress& p) { return p.key == plat::key::N && withControl(p); }, false, false,
     restart},
    {1, 6, [] { return MusicOn == 0; }, [](const plat::KeyPress& p) { return p.key == plat::key::M && plain(p); },
     false, true, toggleMusic},
    {2, 7, [] { return SoundOn == 0; }, [](const plat::KeyPress& p) { return p.key == plat::key::S && plain(p); },
     false, true, toggleSounds},
    {3, 8, [] { return BigSize == 0; },
     [](const plat::KeyPress& p) {
         if (p.key == plat::key::Plus || p.key == plat::key::KeypadAdd) return BigSize == 0;
         if (p.key == plat::key::Minus || p.key == plat::key::KeypadSubtract) return BigSize == 1;
         return false;
     },
     false, false, changeWindowSize},
    {4, 4, nullptr, [](const plat::KeyPress& p) { return p.key == plat::key::F1; }, false, true, help},
    {5, 5, nullptr, [](const plat::KeyPress& p) { return p.key == plat::key::Q && withControl(p); }, true, true,
     quit},
    {9, 9, nullptr,
     [](const plat::KeyPress& p) { return (p.key == plat::key::O || p.key == plat::key::Pause) && plain(p); }, false,
     false, OptionsScreen},
    {10, 10, nullptr, [](const plat::KeyPress& p) { return p.key == plat::key::R && plain(p); }, false, false,
     RecordsScreen},
}};

}  // namespace

const std::array<IconEntry, IconCount>& IconBar() { return icons; }

int32_t IconSlideTime() { return ReducedMotion == 1 ? 1 : IconSlideMs; }

void BuildIconBar(int32_t width) {
    HiddenMacDock = THiddenMacDock::build(width, IconCount, "incbin::Images/NewMenuSymbols.png", IconFrameSize,
                                          IconFrameSize, std::string(CurrentEdition().iconCaptions), true);
    ShowIconStates();
}

void UseIconCaptions() {
    if (!HiddenMacDock || !HiddenMacDock->Imitat) return;
    HiddenMacDock->Imitat->UseCaptions(std::string(CurrentEdition().iconCaptions));
}

void ShowIconStates() {
    if (!HiddenMacDock || !HiddenMacDock->Imitat) return;
    auto& frames = HiddenMacDock->Imitat->FrameIndex;
    for (size_t i = 0; i < icons.size() && i < frames.size(); ++i) {
        const IconEntry& icon = icons[i];
        frames[i] = icon.showsOther && icon.showsOther() ? icon.otherFrame : icon.frame;
    }
}

void PerformIcon(int32_t chosen) {
    if (chosen >= 0 && chosen < IconCount) icons[static_cast<size_t>(chosen)].perform();
    else plat::endProgram();
}

void AskToQuit() {
    const Edition& edition = CurrentEdition();
    if (plat::askYesNo(edition.quitQuestion, edition.yes, edition.no)) plat::endProgram();
}
