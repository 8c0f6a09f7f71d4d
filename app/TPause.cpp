#include "app/TPause.h"

#include "app/Globals.h"
#include "input/TAction.h"
#include "puzzle/TBricks.h"

namespace {

constexpr uint8_t MouseBit = 1, EnterBit = 2, SpaceBit = 4, PBit = 8, PauseBit = 16;

// Both P and Pause are asked every frame: a key query uses up a quick tap.
uint8_t heldInputs() {
    const bool p = plat::keyHeld(plat::key::P);
    const bool pause = plat::keyHeld(plat::key::Pause);
    return static_cast<uint8_t>((Action->MouseKey != 0 ? MouseBit : 0) | (Action->Enter == 1 ? EnterBit : 0) |
                                (Action->Space == 1 ? SpaceBit : 0) | (p ? PBit : 0) | (pause ? PauseBit : 0));
}

}  // namespace

std::shared_ptr<TPause> TPause::build() { return std::make_shared<TPause>(); }

uint8_t TPause::update() {
    const int32_t now = plat::clockMs();
    const bool focusLost = plat::takeFocusLoss();
    const uint8_t held = heldInputs();
    // Only a press that began in this frame counts: the key that paused,
    // or a button held since before, must not end the pause at once.
    const auto fresh = static_cast<uint8_t>(held & ~MemoHeld);
    MemoHeld = held;
    // A start time the pause did not set belongs to a new puzzle: what
    // happened before its clock started (a focus lost on the title screen,
    // the time spent there) is not its concern.
    const bool newPuzzle = Watching == 0 || GuessTime != StartSeen;
    if (newPuzzle) {
        if (Activ == 1) plat::resumePlayback(MusicChannel);
        Activ = 0;
        Watching = 1;
    }
    const int32_t gap = newPuzzle ? 0 : plat::msBetween(LastFrame, now);
    if (Activ == 1) {
        holdClock(now);
        if (fresh != 0) end();
    } else if (gap > LongestFrameGap) {
        begin(plat::msShifted(now, -gap));  // the gap itself is not counted
        holdClock(now);
    } else if ((focusLost && !newPuzzle) || (fresh & (PBit | PauseBit)) != 0) {
        begin(now);
    }
    LastFrame = now;
    StartSeen = GuessTime;
    return Activ;
}

void TPause::begin(int32_t holdFrom) {
    Activ = 1;
    HeldSince = holdFrom;
    plat::holdPlayback(MusicChannel);
    // A drag in progress is called off: the piece never left its cells. A
    // piece released in the frame before keeps its drop for after the pause.
    for (const auto& piece : Bricks)
        if (piece && (piece->Activ_Sensor == 1 || piece->Activ_Sensor == 2)) piece->Activ_Sensor = 0;
}

void TPause::hold() {
    if (Activ == 0) begin(plat::clockMs());
}

void TPause::holdClock(int32_t now) {
    GuessTime = plat::msShifted(GuessTime, plat::msBetween(HeldSince, now));
    HeldSince = now;
}

void TPause::end() {
    if (Activ == 0) return;
    holdClock(plat::clockMs());
    Activ = 0;
    plat::resumePlayback(MusicChannel);
}

void TPause::draw() const {
    if (!PausePicture) return;
    const float s = GlobalScale;
    const float field = static_cast<float>(cell_count) * 48.0f;
    plat::useColour(255, 255, 255);
    plat::drawPicture(*PausePicture, (field - static_cast<float>(PausePicture->frameWidth)) * 0.5f * s,
                      (field - static_cast<float>(PausePicture->frameHeight)) * 0.5f * s);
}
