#include "app/FullScreen.h"

#include "app/ConfigFile.h"
#include "app/Globals.h"
#include "app/IconBar.h"
#include "app/PictureSet.h"
#include "app/ScreenFrame.h"
#include "app/StartUp.h"
#include "input/TAction.h"
#include "input/TRectMouseInteraction.h"

#include <algorithm>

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

int32_t WindowCell(float s) {
    const int32_t cell = static_cast<int32_t>(48.0f * s);
    const plat::WindowRoom room = plat::windowRoom();
    if (room.width <= 0 || room.height <= 0) return cell;
    // The window is 21 cells wide (the field and the time bar) and 20 high.
    const int32_t fits = std::min(room.width / (cell_count + 1), room.height / cell_count);
    return fits > 0 && fits < cell ? fits : cell;
}

void Rescale(float s) {
    const int32_t cell = WindowCell(s);
    Rescale(cell == static_cast<int32_t>(48.0f * s) ? s : static_cast<float>(cell) / 48.0f, cell);
}

void FollowWindowRoom() {
    // Only a change of the room refits: a window sized by other means (a
    // refused full screen, a test's own set-up) is left as it is.
    const plat::WindowRoom room = plat::windowRoom();
    const bool changed = room.width != SeenWindowRoom.width || room.height != SeenWindowRoom.height;
    SeenWindowRoom = room;
    if (!changed || FullScreen == 1 || WindowScale <= 0.0f || WindowCell(WindowScale) == cell_size) return;
    Rescale(WindowScale);
}

int32_t FullScreenCell() { return plat::displayHeight() / cell_count; }

void EnterFullScreen() {
    if (FullScreen == 1) return;
    if (!plat::useFullScreen(true)) return;
    const int32_t cell = FullScreenCell();
    if (cell <= 0) {
        plat::useFullScreen(false);
        return;
    }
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
    // The window's own scale, which the room may fit smaller.
    const float s = ScaleForDesktop(height, BigSize);
    if (s == WindowScale) return;
    WindowScale = s;
    Rescale(s);
}
