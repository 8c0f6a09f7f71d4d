/*
 * Loads the held pictures into their globals and loads them anew when the scale crosses 1.
 * UsePictureSetFor names the set to the platform before it calls the loaders, which ask for the
 * same pictures whichever set is in force.
 */
#include "app/PictureSet.h"

#include "app/Edition.h"
#include "app/Globals.h"
#include "effects/TBfly.h"

int32_t PictureSetFor(float s) { return s > 1.0f ? 2 : 1; }

void LoadTitlePictures() {
    const Edition& edition = CurrentEdition();
    QuiltoTitle = plat::loadPicture("incbin::Images/NewTitle.jpg");
    LevelTitles = plat::loadPicture(edition.levelTitles, 522, 104, 9);
    LevelTitlesGlow = plat::loadPicture(edition.levelTitlesGlow, 522, 104, 9);
    PausePicture = plat::loadPicture(edition.pausePicture);
    StarShowerImage = plat::loadPicture("incbin::Images/Star.png");
    if (StarShowerImage) plat::centreHandle(*StarShowerImage);
}

void LoadFramePictures() {
    Background = plat::loadPicture("incbin::Images/Background-504x480.jpg");
    TimeTrack = plat::loadPicture("incbin::Images/TimeTrack.png");
}

void LoadPiecePictures() {
    BrickImage = plat::loadPicture("incbin::Images/Brick-2.png");
    EmptyBrickImage = plat::loadPicture("incbin::Images/Empty.png");
    BrickMarksImage = plat::loadPicture("incbin::Images/BrickMarks.png", 48, 48, 10);
}

void UsePictureSetFor(float s) {
    const int32_t set = PictureSetFor(s);
    plat::usePictureSet(set);
    if (set == PictureSetInForce) return;
    // Recorded even if nothing is loaded yet, so a later call for the same set does not repeat
    // start-up's loading.
    PictureSetInForce = set;
    if (!QuiltoTitle) return;  // start-up loads them itself
    // Keyed on black like at start-up, the rest on magenta.
    plat::useMaskColour(0, 0, 0);
    LoadTitlePictures();
    // Nothing here sets the mask back: magenta stays in force after the return.
    plat::useMaskColour(255, 0, 255);
    LoadFramePictures();
    LoadPiecePictures();
    // Without a butterfly image so far there is none to renew.
    if (TBfly::Image) TBfly::cfg(120, 140);
}
