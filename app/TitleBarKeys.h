// The title's icon bar from the keyboard (and a controller's shoulders): Tab
// and Shift+Tab go along the bar, as do Left and Right once it is in view;
// Enter chooses the icon, as a click does; Up leaves the bar. The keys move
// the game's own pointer onto the icon, so the bar slides up, magnifies it
// and shows its caption exactly as for the mouse; moving the mouse takes over.
#pragma once

#include "app/TObject.h"

#include <cstdint>
#include <memory>

class TTitleBarKeys : public TObject {
public:
    int32_t Focus = -1;      // the icon the keys point at, -1 for none
    int32_t PlacedX = 0;     // where the keys put the pointer
    int32_t PlacedY = 0;
    uint8_t Swallow = 0;     // 1 from a choosing Enter until it comes up: it starts nothing

    static std::shared_ptr<TTitleBarKeys> build();

    // Takes this frame's presses from Action, after its update and before
    // the title looks at Enter; returns the icon chosen now, or -1.
    int32_t update();
};
