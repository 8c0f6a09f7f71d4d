/*
 * Takes a snapshot of mouse, wheel and keyboard into the fields at each update. The wheel change
 * and the full-screen key are measured against the previous call, so a second update in the same
 * frame would hide them from later readers.
 */
#include "input/TAction.h"

#include "platform/platform.h"

#include <array>
#include <utility>

int32_t TAction::update() {
    X = plat::pointerX();
    Y = plat::pointerY();
    // With both buttons held, button 1 wins.
    MouseKey = plat::pointerButtonHeld(1) ? 1 : plat::pointerButtonHeld(2) ? 2 : 0;
    Z = plat::wheelPosition();
    changed_Z = Z - Memo_Z;
    Memo_Z = Z;
    Char = plat::nextTypedChar();
    const bool enter = plat::keyHeld(plat::key::Enter);
    Strg = plat::keyHeld(plat::key::LeftControl) || plat::keyHeld(plat::key::RightControl) ? 1 : 0;
    Alt = plat::keyHeld(plat::key::LeftAlt) || plat::keyHeld(plat::key::RightAlt) ? 1 : 0;
    // Alt+Enter switches full screen; it starts or ends nothing.
    Enter = enter && Alt == 0 ? 1 : 0;
    const uint8_t fullScreenKey = plat::keyHeld(plat::key::F11) || (enter && Alt == 1) ? 1 : 0;
    // Reports 1 only in the update where the key goes down; holding it for ten updates still
    // switches once.
    FullScreenKey = fullScreenKey == 1 && Memo_FullScreenKey == 0 ? 1 : 0;
    Memo_FullScreenKey = fullScreenKey;
    Space = plat::keyHeld(plat::key::Space) ? 1 : 0;
    Escape = plat::keyHeld(plat::key::Escape) ? 1 : 0;

    static constexpr std::array<std::pair<int32_t, uint8_t>, 6> arrows{{
        {plat::key::Left, 1}, {plat::key::Right, 2}, {plat::key::Down, 3},
        {plat::key::Up, 4}, {plat::key::PageDown, 5}, {plat::key::PageUp, 6}}};
    Arrow = 0;
    // The order of the table is the priority: Left and Up held together give 1.
    for (const auto& [code, value] : arrows) {
        if (plat::keyHeld(code)) {
            Arrow = value;
            break;
        }
    }
    // Presses left over from the previous update are dropped here.
    Presses.clear();
    while (const auto press = plat::nextKeyPress()) Presses.push_back(*press);
    Close = plat::takeQuitRequest() ? 1 : 0;
    return 0;
}
