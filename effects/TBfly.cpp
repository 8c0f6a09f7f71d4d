/*
 * Moves and draws butterflies as a small state machine on act, which show advances by one step per
 * call. A new one (0) picks a target, flies there on one of three wing beats (1 to 3), rests (4 or
 * 5) and flies on; any other value sends it off the field, where its slot is emptied on arrival.
 * The picture and frame sequences are shared and come from cfg, which must run before anything can
 * be drawn. Bflyidx has to name the slot of the butterfly being shown, because the target search
 * and the removal rely on it.
 */
#include "effects/TBfly.h"

#include "app/Globals.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

plat::PictureRef TBfly::Image;
int32_t TBfly::CntFrames = 0;
std::vector<int32_t> TBfly::FlyFr1;
std::vector<int32_t> TBfly::FlyFr2;
std::vector<int32_t> TBfly::FlyFr3;
std::vector<int32_t> TBfly::WaitFr;

namespace {

// Draws before a hopeless search takes the best candidate it saw: on the
// small fields no candidate may keep the spacing at all.
constexpr int32_t SearchDraws = 1000;
constexpr int32_t Spacing = 92;

// The index wraps around the sequence, so 13 in a sequence of 12 gives its second entry; before
// cfg has filled the sequences the result is frame 0.
int32_t frameOf(const std::vector<int32_t>& sequence, int32_t index) {
    if (sequence.empty()) return 0;
    return sequence[static_cast<size_t>(index) % sequence.size()];
}

void drawButterfly(float x, float y, int32_t frame) {
    if (TBfly::Image) plat::drawPicture(*TBfly::Image, x, y, frame);
}

}  // namespace

// Loads the picture numbered BflyNr, so that must be set first. The handle is centred so that a
// butterfly turns about its middle. The result is always null.
std::shared_ptr<TBfly> TBfly::cfg(int32_t frameWidth, int32_t frameHeight) {
    CntFrames = 12;
    FlyFr1 = {0, 1, 3, 5, 7, 9, 11, 10, 8, 6, 4, 2};
    FlyFr2 = {0, 2, 5, 8, 10, 11, 9, 6, 3, 1};
    FlyFr3 = {0, 3, 6, 9, 11, 8, 5, 2};
    WaitFr = {0, 1, 2, 3, 2, 1};
    Image = plat::loadPicture("incbin::Images/Butterflies/" + std::to_string(BflyNr) + ".png", frameWidth,
                              frameHeight, CntFrames);
    if (Image) plat::centreHandle(*Image);
    return nullptr;
}

void TBfly::resetTypeGlobals() {
    Image.reset();
    CntFrames = 0;
    FlyFr1.clear();
    FlyFr2.clear();
    FlyFr3.clear();
    WaitFr.clear();
}

// Picks a point outside a random edge, 60 pixels off at the sides and 70 above or below. fly
// depends on this: landing outside the field is what removes a butterfly.
std::array<int32_t, 2> getRndOutLoc() {
    const int32_t s = screen_size;
    switch (plat::randomInt(0, 3)) {
        case 0: return {-60, plat::randomInt(0, s)};
        case 1: return {s + 60, plat::randomInt(0, s)};
        case 2: return {plat::randomInt(0, s), -70};
        default: return {plat::randomInt(0, s), s + 70};
    }
}

std::shared_ptr<TBfly> TBfly::build() {
    auto bfly = std::make_shared<TBfly>();
    const auto [ox, oy] = getRndOutLoc();
    bfly->x = ox;
    bfly->y = oy;
    bfly->r = 360.0f * plat::randomReal(0.0f, 1.0f);
    bfly->XY_TiCtr = std::make_shared<TTiCtr>();
    bfly->R_TiCtr = std::make_shared<TTiCtr>();
    bfly->R_TiCtr->Start();
    bfly->rot_per = plat::randomInt(1000, 5000);
    return bfly;
}

// Draws random points until one keeps its distance from the other butterflies' targets and from
// their x and y, which during a flight still hold its starting point. With a spacing of 92,
// offsets of 50 and 100 pass, 50 and 91 do not.
std::array<int32_t, 2> TBfly::getNTar() const {
    const int32_t s = screen_size;
    std::array<int32_t, 2> best{};
    int32_t bestGap = -1;
    for (int32_t draw = 0; draw < SearchDraws; ++draw) {
        const int32_t cx = plat::randomInt(60, s - 60);
        const int32_t cy = plat::randomInt(70, s - 70);
        // The gap to a point is the larger axis distance: too close means
        // closer than the spacing on both axes.
        int32_t gap = INT32_MAX;
        bool tooClose = false;
        for (int32_t j = 0; j < CntAllBfly; ++j) {
            // Its own slot is skipped, or its present place would rule out nearby targets.
            if (j == Bflyidx || static_cast<size_t>(j) >= Bfly.size() || !Bfly[static_cast<size_t>(j)]) continue;
            const TBfly& other = *Bfly[static_cast<size_t>(j)];
            for (const auto [px, py] : {std::array{other.x_Tar, other.y_Tar}, std::array{other.x, other.y}}) {
                const int32_t dx = std::abs(cx - px), dy = std::abs(cy - py);
                gap = std::min(gap, std::max(dx, dy));
                if (dx < Spacing && dy < Spacing) tooClose = true;
            }
        }
        if (!tooClose) return {cx, cy};
        // Starting from -1, the first rejected point is always taken, so best is set whenever the
        // draws run out.
        if (gap > bestGap) {
            bestGap = gap;
            best = {cx, cy};
        }
    }
    return best;
}

// The turn is an amount added to r, not a final angle: r 300 and a draw of 180 give 480, wrapped
// to 120, so the turn ends at 420.
void TBfly::newTurn() {
    r_way = std::fmod(r + 360.0f * plat::randomReal(0.0f, 1.0f), 360.0f);
    rot_per = plat::randomInt(1000, 5000);
}

// Measures from x and y, so these must hold the starting point before the call. The duration grows
// with distance: 300 across and 400 down are 500 pixels, which at 8 ms each take 4000 ms.
void TBfly::newFlight(int32_t tx, int32_t ty, int32_t msPerPixel) {
    x_Tar = tx;
    y_Tar = ty;
    Xmo_sty = plat::randomInt(0, 14);
    Ymo_sty = plat::randomInt(0, 14);
    const double dx = tx - x, dy = ty - y;
    fly_per = static_cast<int32_t>(msPerPixel * std::sqrt(dx * dx + dy * dy));
}

int32_t TBfly::show() {
    const int32_t now = plat::clockMs();
    if (act == 0) {
        const auto [tx, ty] = getNTar();
        newFlight(tx, ty, 8);
        newTurn();
        XY_TiCtr->Start();
        flt_Ti = now;
        act = 1;
    } else if (act >= 1 && act <= 3) {
        fly(now);
    } else if (act == 4 || act == 5) {
        rest(now);
    } else {
        leave(now);
    }
    return 0;
}

void TBfly::fly(int32_t now) {
    R_TiCtr->UpTi();
    R_TiCtr->UpSt(rot_per);
    const float h = R_TiCtr->GetVal(1);
    if (h >= 0.999f) {  // the turn is complete and runs on into the next one
        r += r_way;
        mvd_r = r;
        newTurn();
        R_TiCtr->Start();
    } else {
        mvd_r = r + h * r_way;
    }
    plat::useTurn(mvd_r);

    if (fly_per > 0) {
        XY_TiCtr->UpTi();
        XY_TiCtr->UpSt(fly_per);
        // x and y stay at the start of the flight until arrival; only mvd_x and mvd_y move. Each
        // axis follows its own randomly drawn style.
        mvd_x = static_cast<float>(x) + static_cast<float>(x_Tar - x) * XY_TiCtr->GetVal(Xmo_sty);
        mvd_y = static_cast<float>(y) + static_cast<float>(y_Tar - y) * XY_TiCtr->GetVal(Ymo_sty);
    } else {  // a flight of length 0 arrives at once
        mvd_x = static_cast<float>(x_Tar);
        mvd_y = static_cast<float>(y_Tar);
    }
    const std::vector<int32_t>& beat = act == 1 ? FlyFr1 : act == 2 ? FlyFr2 : FlyFr3;
    drawButterfly(mvd_x, mvd_y, frameOf(beat, frmidx));

    // At most one wing frame per call, however long the gap. A new beat is chosen only when the
    // current one has run through, so the wings do not jump in mid-beat.
    if (plat::msBetween(flt_Ti, now) >= 10) {
        flt_Ti = now;
        ++frmidx;
        if (frmidx >= static_cast<int32_t>(beat.size())) {
            frmidx = 0;
            act = plat::randomInt(1, 3);
        }
    }

    // Within a pixel on both axes counts as arrived, and the drawn place, cut to whole pixels,
    // becomes the new x and y: 199.4 on the way to 200 rests at 199.
    if (std::fabs(mvd_x - static_cast<float>(x_Tar)) < 1.0f && std::fabs(mvd_y - static_cast<float>(y_Tar)) < 1.0f) {
        x = static_cast<int32_t>(mvd_x);
        y = static_cast<int32_t>(mvd_y);
        act = plat::randomInt(4, 5);
        r = mvd_r;
        newTurn();
        R_TiCtr->Start();
        flt_Ti = now;
        wait_Ti = now;
        frmidx = 0;
        wait_per = plat::randomInt(3000, 7000);
        const int32_t s = screen_size;
        if (x < 0 || x > s || y < 0 || y > s) removeFromSlot();  // last: may end this object
    }
}

// When the wait is over the next flight is set up, but this call still draws the resting pose; fly
// takes over on the next one. The turn was already drawn on landing, so only its clock restarts.
void TBfly::rest(int32_t now) {
    if (plat::msBetween(wait_Ti, now) > wait_per) {
        const auto [tx, ty] = getNTar();
        newFlight(tx, ty, 7);
        XY_TiCtr->Start();
        R_TiCtr->Start();
        flt_Ti = now;
        act = 3;
        frmidx = 0;
    }
    plat::useTurn(r);
    const int32_t still = frameOf(WaitFr, frmidx);
    // State 5 mirrors the sequence to the other end of the 12 frames: 0, 1, 2, 3 become 11, 10, 9,
    // 8.
    drawButterfly(static_cast<float>(x), static_cast<float>(y), act == 4 ? still : 11 - still);

    if (frmidx == 0) {
        // The longer it sat still, the likelier a twitch; never before 160 ms.
        const int32_t k = plat::randomInt(2, 400);
        if (plat::msBetween(flt_Ti, now) >= 80 * k) {
            flt_Ti = now;
            frmidx = 1;
        }
    } else if (plat::msBetween(flt_Ti, now) >= 80) {
        flt_Ti = now;
        frmidx = (frmidx + 1) % 6;
    }
}

// Starts from the place last drawn, since x and y may still hold the start of an interrupted
// flight. Nothing is drawn in this call.
void TBfly::leave(int32_t now) {
    x = static_cast<int32_t>(mvd_x);
    y = static_cast<int32_t>(mvd_y);
    const auto [tx, ty] = getRndOutLoc();
    newFlight(tx, ty, 4);
    newTurn();  // the turn clock runs on from the last turn's start
    XY_TiCtr->Start();
    flt_Ti = now;
    act = 1;
}

void TBfly::removeFromSlot() {
    if (Bflyidx < 0 || static_cast<size_t>(Bflyidx) >= Bfly.size()) return;
    auto& slot = Bfly[static_cast<size_t>(Bflyidx)];
    // Clearing the slot may destroy this object, so no member may be touched afterwards; the check
    // keeps a wrong Bflyidx from removing another butterfly.
    if (slot.get() == this) slot.reset();
}
