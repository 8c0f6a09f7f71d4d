// The player's input for one frame. Every screen loop calls update() once at
// the start of a frame; everything later in that frame reads these fields.
#pragma once

#include "app/TObject.h"
#include "platform/platform.h"

#include <cstdint>
#include <vector>

class TAction : public TObject {
public:
    int32_t X = 0;
    int32_t Y = 0;
    uint8_t MouseKey = 0;  // 1 left held, 2 right held (left not), 0 otherwise
    int32_t Z = 0;         // wheel position at this snapshot
    int32_t Memo_Z = 0;
    int32_t changed_Z = 0;  // wheel steps since the previous snapshot
    int32_t Char = 0;       // one typed character, 0 when none
    uint8_t Strg = 0;
    uint8_t Alt = 0;
    uint8_t Space = 0;
    uint8_t Enter = 0;
    uint8_t Arrow = 0;  // 1 left, 2 right, 3 down, 4 up, 5 page down, 6 page up
    uint8_t Escape = 0;
    uint8_t Close = 0;  // quit requested since the previous snapshot
    // The key presses since the previous snapshot, repeats included, oldest first.
    std::vector<plat::KeyPress> Presses;
    uint8_t FullScreenKey = 0;  // 1 in the snapshot in which F11 or Alt+Enter went down
    uint8_t Memo_FullScreenKey = 0;

    int32_t update();
};
