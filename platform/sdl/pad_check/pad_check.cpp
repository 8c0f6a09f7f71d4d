// A game controller on the real SDL backend: SDL's virtual joystick, plugged
// in as a game controller, pressed and tilted, and pulled out in the middle
// of a held button and a held stick. Checks what the game's seam reports.
// Prints one line per check; exit 0 when all hold.
#include "platform/platform.h"

#include <SDL.h>

#include <cstdio>
#include <functional>

namespace {

// Raised by check() alone; main turns a nonzero count into exit status 1.
int failures = 0;

// A failed check is counted and the run goes on, so one run shows every check it reaches.
void check(bool ok, const char* what) {
    std::printf("%s %s\n", ok ? "ok" : "FAIL", what);
    if (!ok) ++failures;
}

// Polls the seam (which handles SDL's events) until `done` or about 2 s.
bool within(const std::function<bool()>& done) {
    // The condition is tried before the first delay, so one that already holds costs no wait. The
    // loop itself handles no events: `done` has to call into the seam, or nothing it waits for
    // would change.
    for (int i = 0; i < 200; ++i) {
        if (done()) return true;
        SDL_Delay(10);
    }
    return false;
}

// Empties both queues, so that what an earlier step left behind is not taken for the answer to the
// next one.
void drainPresses() {
    (void)plat::keyHeld(plat::key::Enter);
    while (plat::nextKeyPress()) {}
    while (plat::nextTypedChar() != 0) {}
}

// Takes one press and leaves later ones queued. The result is empty after the timeout, so callers
// test it before reading it.
std::optional<plat::KeyPress> awaitPress() {
    std::optional<plat::KeyPress> press;
    within([&] {
        (void)plat::keyHeld(0);
        press = plat::nextKeyPress();
        return press.has_value();
    });
    return press;
}

SDL_Joystick* plugIn() {
    // With as many axes and buttons as SDL's controller enums name, the enum values serve directly
    // as indices. There are no hats, so the pad's directions are plain buttons.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) return nullptr;
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    // The backend opens it as a controller when its "added" event comes.
    within([&] {
        (void)plat::keyHeld(0);
        // Here the device is opened only as a joystick, so a controller found under its instance
        // ID shows that the backend has opened it.
        return SDL_GameControllerFromInstanceID(SDL_JoystickInstanceID(stick)) != nullptr;
    });
    return stick;
}

void button(SDL_Joystick* stick, SDL_GameControllerButton b, bool down) {
    // SDL applies the value at its next joystick update, so a caller sees the change only after
    // polling the seam.
    SDL_JoystickSetVirtualButton(stick, b, down ? 1 : 0);
}

}  // namespace

int main() {
    if (!plat::openWindow(420, 400)) {
        std::printf("FAIL no window: %s\n", plat::windowError().c_str());
        return 1;
    }
    (void)plat::keyHeld(0);  // starts the controllers
    SDL_Joystick* stick = plugIn();
    check(stick != nullptr && SDL_IsGameController(0), "the virtual joystick is a game controller");
    if (stick == nullptr) return 1;
    std::printf("controller: %s\n", SDL_GameControllerNameForIndex(0));
    drainPresses();

    struct Case {
        SDL_GameControllerButton button;
        plat::KeyPress press;
        const char* what;
    };
    const Case cases[] = {
        {SDL_CONTROLLER_BUTTON_A, {plat::key::Enter}, "A is Enter"},
        {SDL_CONTROLLER_BUTTON_B, {plat::key::Escape}, "B is Escape"},
        {SDL_CONTROLLER_BUTTON_X, {plat::key::Space}, "X is Space"},
        {SDL_CONTROLLER_BUTTON_Y, {plat::key::R}, "Y is R, the turn the other way"},
        {SDL_CONTROLLER_BUTTON_BACK, {plat::key::F1}, "Back is F1"},
        {SDL_CONTROLLER_BUTTON_START, {19}, "Start is Pause"},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, {plat::key::Tab, false, true}, "the left shoulder is Shift+Tab"},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, {plat::key::Tab}, "the right shoulder is Tab"},
    };
    for (const auto& c : cases) {
        button(stick, c.button, true);
        const auto press = awaitPress();
        check(press && *press == c.press, c.what);
        check(plat::keyHeld(c.press.key), "  and held while down");
        button(stick, c.button, false);
        check(within([&] { return !plat::keyHeld(c.press.key); }), "  and up again");
    }
    check(plat::nextTypedChar() == ' ', "X types the space that turns a piece");

    // In a puzzle the stick steps by cells, as the arrows.
    plat::useStick(plat::StickUse::Cells);
    drainPresses();
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
    auto press = awaitPress();
    check(press && press->key == plat::key::Right && !press->repeat, "the stick to the right is Right");
    press = awaitPress();
    check(press && press->key == plat::key::Right && press->repeat, "  repeated while held");
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 0);
    check(within([&] { return !plat::keyHeld(plat::key::Right); }), "  and up again when the stick is back");
    const Case pads[] = {
        {SDL_CONTROLLER_BUTTON_DPAD_UP, {plat::key::Up}, "the pad's up is Up"},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, {plat::key::Down}, "the pad's down is Down"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, {plat::key::Left}, "the pad's left is Left"},
        {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, {plat::key::Right}, "the pad's right is Right"},
    };
    for (const auto& c : pads) {
        drainPresses();
        button(stick, c.button, true);
        press = awaitPress();
        check(press && *press == c.press, c.what);
        button(stick, c.button, false);
        check(within([&] { return !plat::keyHeld(c.press.key); }), "  and up again");
    }

    // On the title it glides the pointer.
    plat::useStick(plat::StickUse::Glide);
    plat::placePointer(100, 100);
    check(plat::pointerX() == 100 && plat::pointerY() == 100, "the pointer is where it was placed");
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 32767);
    check(within([&] {
              plat::presentFrame();
              return plat::pointerY() > 160;
          }),
          "the stick down glides the pointer down");
    check(plat::pointerX() == 100, "  and not sideways");
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 0);

    // Unplugged with A and the stick held, as in the middle of a drag.
    plat::useStick(plat::StickUse::Cells);
    button(stick, SDL_CONTROLLER_BUTTON_A, true);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32767);
    check(within([&] { return plat::keyHeld(plat::key::Enter) && plat::keyHeld(plat::key::Up); }),
          "A and the stick up held");
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(0);
    check(within([&] { return !plat::keyHeld(plat::key::Enter) && !plat::keyHeld(plat::key::Up); }),
          "unplugged: Enter and Up come up");
    drainPresses();
    SDL_Delay(600);
    (void)plat::keyHeld(0);
    check(!plat::nextKeyPress(), "  and nothing repeats");

    stick = plugIn();
    check(stick != nullptr, "plugged in again");
    // Gone without SDL letting its buttons up first, as a controller may go
    // on some systems: what it held must come up all the same.
    if (stick != nullptr) {
        button(stick, SDL_CONTROLLER_BUTTON_A, true);
        check(within([&] { return plat::keyHeld(plat::key::Enter); }), "A held");
        SDL_Event gone{};
        gone.type = SDL_CONTROLLERDEVICEREMOVED;
        gone.cdevice.which = SDL_JoystickInstanceID(stick);
        SDL_PushEvent(&gone);
        check(within([&] { return !plat::keyHeld(plat::key::Enter); }), "  and up when the controller is reported gone");
        SDL_JoystickClose(stick);
        SDL_JoystickDetachVirtual(0);
        (void)plat::keyHeld(0);
        stick = plugIn();
        check(stick != nullptr, "plugged in once more");
    }
    drainPresses();
    if (stick != nullptr) button(stick, SDL_CONTROLLER_BUTTON_A, true);
    press = awaitPress();
    check(press && press->key == plat::key::Enter, "  and A is Enter again");
    std::printf(failures == 0 ? "all controller checks hold\n" : "%d checks failed\n", failures);
    return failures == 0 ? 0 : 1;
}
