#include "effects/THiddenMacDock.h"

#include "app/Globals.h"
#include "platform/platform.h"

namespace {

// A slide clock whose ramp has long ended, whatever the clock's origin: a
// never-started one would only read 1 if the clock already stood past the
// slide time, and at start-up it may not.
std::shared_ptr<TSpeedControl> finishedSlide() {
    auto clock = std::make_shared<TSpeedControl>();
    clock->StartTime = plat::msShifted(plat::clockMs(), -(1 << 30));
    return clock;
}

}  // namespace

int32_t THiddenMacDock::sinceLastInBand(int32_t now) const {
    return plat::msBetween(MemoTime, now);
}

std::shared_ptr<THiddenMacDock> THiddenMacDock::build(int32_t width, int32_t iconCount, std::string iconSheet,
                                                      int32_t frameWidth, int32_t frameHeight,
                                                      std::string captionSheet, bool active) {
    auto dock = std::make_shared<THiddenMacDock>();
    dock->Imitat =
        TMacDockImitat_Horizontal::build(width, iconCount, iconSheet, frameWidth, frameHeight, captionSheet);
    dock->X = 480;
    dock->Y = frameHeight + 960;
    dock->Way = static_cast<int32_t>(static_cast<float>(dock->Imitat->HalfFrameHeight) *
                                         dock->Imitat->GeneralZoom / 0.7f +
                                     static_cast<float>(frameHeight));
    dock->Activ = active ? 1 : 0;
    // Inactive, the dock is hidden until the mouse first comes: same finished clock.
    dock->SpeedControl = finishedSlide();
    if (active) dock->MemoTime = plat::clockMs();
    return dock;
}

void THiddenMacDock::reveal() {
    MemoTime = plat::clockMs();
    if (Activ == 1) return;
    SpeedControl = std::make_shared<TSpeedControl>();
    SpeedControl->Start();
    Activ = 1;
}

int32_t THiddenMacDock::show(int32_t slideMs, int32_t holdMs) {
    const int32_t now = plat::clockMs();
    const int32_t my = plat::pointerY();
    bool following = false;
    if (my > screen_size - 2 * cell_size) {
        MemoTime = now;
        if (Activ == 0) {
            SpeedControl = std::make_shared<TSpeedControl>();
            SpeedControl->Start();
            Activ = 1;
        }
    } else if ((MemoTime == 0 || sinceLastInBand(now) >= holdMs) && Imitat->MemoSelectedFrame == -1) {
        // MemoTime 0 means the hold is over, also on a clock that is still small.
        Activ = 0;
        if (MemoTime != 0) {
            SpeedControl->Start();
            MemoTime = 0;
        }
        following = true;
    }

    SpeedControl->UpdateTime();
    SpeedControl->UpdateStates(slideMs, 0);
    if (Activ == 1) {
        Value = MemoValue + (1.0f - MemoValue) * SpeedControl->GetValue(0, 13);
    } else {
        Value = 1.0f - SpeedControl->GetValue(0, 14);
    }
    // Taken after this frame's slide step, so a slide-in starts exactly where
    // the bar was drawn last, even one frame into the slide-out.
    if (following) MemoValue = Value;
    if (Activ == 0 && Value <= 0.0f) return -1;
    return Imitat->show(X, static_cast<int32_t>(static_cast<float>(Y) - static_cast<float>(Way) * Value));
}
