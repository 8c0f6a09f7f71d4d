// One butterfly of the top-level reward. New ones wait just outside the field,
// flutter in to free resting places, sit and twitch, fly on, and when told to
// leave (act 6) fly out over an edge and empty their own slot in Bfly.
// The caller sets Bflyidx to the butterfly's slot before show().
#pragma once

#include "app/TObject.h"
#include "input/TTiCtr.h"
#include "platform/platform.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TBfly : public TObject {
public:
    int32_t act = 0;  // 0 new; 1-3 flying (wing beat); 4 resting open, 5 closed; 6+ told to leave
    float r = 0.0f;       // heading at the start of the current turn; only grows
    float r_way = 0.0f;   // the current turn, clockwise, 0 to below 360
    int32_t frmidx = 0;   // position in the current frame sequence
    int32_t x = 0;        // start of the current flight, or the resting point
    int32_t y = 0;
    float mvd_y = 0.0f;   // position drawn in the last flying frame
    float mvd_x = 0.0f;
    int32_t x_Tar = 0;    // end of the current flight
    int32_t y_Tar = 0;
    int32_t Xmo_sty = 0;  // curve pacing the horizontal part of the flight
    int32_t Ymo_sty = 0;
    int32_t wait_per = 0;  // ms
    int32_t fly_per = 0;
    int32_t rot_per = 0;
    std::shared_ptr<TTiCtr> XY_TiCtr;
    std::shared_ptr<TTiCtr> R_TiCtr;
    int32_t flt_Ti = 0;   // clock at the last frame step
    int32_t wait_Ti = 0;  // clock at the start of the current rest
    float mvd_r = 0.0f;   // heading drawn in the last flying frame

    // The sheet of the current kind and the frame sequences, set by cfg.
    static plat::PictureRef Image;
    static int32_t CntFrames;
    static std::vector<int32_t> FlyFr1;
    static std::vector<int32_t> FlyFr2;
    static std::vector<int32_t> FlyFr3;
    static std::vector<int32_t> WaitFr;

    // Loads the sheet of kind BflyNr cut into frames of the given size; returns none.
    static std::shared_ptr<TBfly> cfg(int32_t frameWidth, int32_t frameHeight);
    static std::shared_ptr<TBfly> build();
    // One frame: advance and draw (sets only the rotation). Returns 0.
    int32_t show();
    // A free resting place on the field, away from the other butterflies when
    // one can be found; the search always ends.
    std::array<int32_t, 2> getNTar() const;

    static void resetTypeGlobals();

private:
    void newTurn();
    void newFlight(int32_t tx, int32_t ty, int32_t msPerPixel);
    void fly(int32_t now);
    void rest(int32_t now);
    void leave(int32_t now);
    void removeFromSlot();
};

// A random point just outside one of the four field edges.
std::array<int32_t, 2> getRndOutLoc();
