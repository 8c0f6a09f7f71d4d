#include "app/FullScreen.h"

#include "app/ConfigFile.h"
#include "app/Globals.h"
#include "app/IconBar.h"
#include "app/PictureSet.h"
#include "app/ScreenFrame.h"
#include "app/StartUp.h"
#include "input/TAction.h"
#include "input/TRectMouseInteraction.h"

void Rescale(float s, int32_t cell) {
    StartButton.reset();
    HiddenMacDock.reset();
    GlobalScale = s;
    cell_size = cell;
    screen_size = cell_size * cell_count;
    UsePictureSetFor(s);
    BuildIconBar(IconBarWidthAfterResize);
    StartButton = BuildStartButton();
    plat::openWindow(screen_size + cell_size, screen_size);
    plat::useBlend(plat::Blend::Alpha);
    plat::useZoom(s, s);
    plat::useMaskColour(255, 0, 255);
}

void Rescale(float s) { Rescale(s, static_cast<int32_t>(48.0f * s)); }

int32_t FullScreenCell() { return plat::displayHeight() / cell_count; }

void EnterFullScreen() {
    if (FullScreen == 1) return;
    if (!plat::useFullScreen(true)) return;
    const int32_t cell = FullScreenCell();
    if (cell <= 0) {
        plat::useFullScreen(false);
        return;
    }
    WindowScale = GlobalScale;
    FullScreen = 1;
    FullScreenWanted = 1;
    // A whole number of pixels per cell, so the field's grid stays exact.
    Rescale(static_cast<float>(cell) / 48.0f, cell);
    SaveConfigFile();
}

void LeaveFullScreen() {
    if (FullScreen == 0) return;
    plat::useFullScreen(false);
    FullScreen = 0;
    FullScreenWanted = 0;
    Rescale(WindowScale);
    SaveConfigFile();
}

void FollowFullScreenKeys() {
    if (Action->FullScreenKey != 1) return;
    if (FullScreen == 1) LeaveFullScreen();
    else EnterFullScreen();
}

void FollowDisplayHeight() {
    if (!plat::displayHeightChanged()) return;
    const int32_t height = plat::displayHeight();
    if (FullScreen == 1) {
        const int32_t cell = height / cell_count;
        if (cell > 0 && cell != cell_size) Rescale(static_cast<float>(cell) / 48.0f, cell);
        return;
    }
    const float s = ScaleForDesktop(height, BigSize);
    if (s != GlobalScale) Rescale(s);
}
