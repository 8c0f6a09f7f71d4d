/*
 * Follows the mouse against one rectangle and turns it into hover, press, hold and click states.
 * Each update reads the shared Action snapshot, so Action must be refreshed first, and the state
 * left by the previous update decides what the new position and buttons mean. A click needs a
 * press that began while hovering, then a release inside.
 */
#include "input/TRectMouseInteraction.h"

#include "app/Globals.h"
#include "input/TAction.h"

std::shared_ptr<TRectMouseInteraction> TRectMouseInteraction::build(int32_t left, int32_t top,
                                                                    int32_t width, int32_t height) {
    auto area = std::make_shared<TRectMouseInteraction>();
    area->Links = left;
    area->Oben = top;
    area->Breite = width;
    area->Tiefe = height;
    return area;
}

bool TRectMouseInteraction::inside(int32_t x, int32_t y) const {
    return Links < x && x < Links + Breite && Oben < y && y < Oben + Tiefe;
}

int32_t TRectMouseInteraction::update() {
    const TAction& a = *Action;
    const bool in = inside(a.X, a.Y);
    const bool held = a.MouseKey != 0;
    const std::array<int32_t, 2> mouse{a.X, a.Y};
    const auto releaseOrStay = [&] {
        if (!held) activ = in ? 4 : 0;
    };

    switch (activ) {
        case 0:
            if (!held && in) activ = 1;
            break;
        case 1:
            if (!in) {
                activ = 0;
                break;
            }
            wheelactiv = 0;
            if (held) {
                Touchposition = mouse;
                activ = 2;
            } else if (a.changed_Z != 0) {
                Touchposition = mouse;
                changed_Z = a.changed_Z;
                wheelactiv = 1;
            }
            break;
        case 2:
            // State 3 is provisional: if the button is already up, releaseOrStay replaces it with
            // 4 or 0 in the same update, so a press lasting one frame still clicks.
            activ = 3;
            Moveposition = mouse;
            releaseOrStay();
            break;
        case 3:
            Moveposition = mouse;
            releaseOrStay();
            break;
        case 4:
            activ = in ? 1 : 0;
            break;
        default:
            break;
    }
    return 0;
}
