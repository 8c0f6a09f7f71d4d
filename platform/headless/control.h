// What a test holds in its hands when the game runs on the headless backend:
// the fake clock, the scripted input, the recorded drawing and sound, and the
// scripted answers of the system. Only tests include this header.
#pragma once

#include "platform/common/LocaleNames.h"
#include "platform/common/PadTranslator.h"
#include "platform/platform.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace plat::headless {

// Thrown by endProgram() after the end hooks ran, so a test gets control
// back from screen loops that never return.
struct ProgramEnded {
    int32_t frame;  // number of presents so far
};

// Thrown by presentFrame() when the frame budget is spent, and by
// restBriefly() after LongestWaitMs rests without a frame between them: a
// test that forgot to end the game, or holds a key that a loop waits to come
// up, fails at once instead of hanging.
struct FrameBudgetExceeded : std::runtime_error {
    using std::runtime_error::runtime_error;
};
inline constexpr int32_t LongestWaitMs = 60000;

// The input the game sees while a frame is being built.
struct InputState {
    int32_t mouseX = 0;
    int32_t mouseY = 0;
    std::set<int32_t> buttons;  // 1 left, 2 right, 3 middle
    int32_t wheel = 0;          // running step count, upward positive
    std::set<int32_t> keys;     // virtual key codes
    std::vector<int32_t> typed; // queue, front first
    std::vector<KeyPress> presses;  // queue of key presses, front first
    bool quitRequested = false;
    bool focusLost = false;  // the window lost the focus, or was minimised or hidden
};

enum class CallKind : uint8_t {
    Clear, Present, Picture, Rect,
    Colour, Alpha, BlendMode, Scale, Rotation, MaskColour,
    OpenWindow, Title, FullScreen,
};

// One drawing call or state change. Draw calls carry the state they drew with.
struct DrawCall {
    int32_t frame = 0;  // index of the frame being built (presents so far)
    CallKind kind = CallKind::Clear;
    std::string picture;    // Picture: its name
    int32_t pictureFrame = 0;
    int32_t detail = 1;  // Picture: file pixels per picture pixel
    float x = 0, y = 0, w = 0, h = 0;  // Picture: x, y; Rect: x, y, w, h; OpenWindow: w, h; FullScreen: w 1 on, 0 off
    uint8_t red = 255, green = 255, blue = 255;
    float alpha = 1.0f;
    Blend blend = Blend::Alpha;
    float scaleX = 1.0f, scaleY = 1.0f;
    float rotation = 0.0f;
};

enum class SoundKind : uint8_t { Load, Play, Stop, Volume, Hold, Resume };

struct SoundCall {
    int32_t frame = 0;
    SoundKind kind = SoundKind::Load;
    std::string sound;  // Load, Play: its name; otherwise the playing sound's name
    Channel channel;
    float volume = 1.0f;
};

// Back to a fresh machine: clock at `clockOrigin`, no window, empty logs,
// no input, no end hooks, empty environment, no account home, no system list
// of languages, desktop 1080 high, every yes/no answered no, documents open
// fine, frame budget 100000, random seeded with 0.
void reset(int32_t clockOrigin = 1000);

// ---- clock: each present moves it on by the 16/17 ms schedule
int32_t& clock();
void advanceClock(int32_t ms);
int32_t framesPresented();
void setFrameBudget(int32_t frames);

// ---- calendar and clipboard: 2027-01-03 and empty after a reset
void setToday(CalendarDay day);
std::string& clipboard();

// ---- input
InputState& input();
// Called at every present, after the clock moved on and before the next
// frame's input is read: the script sets input() for frame `nextFrame`.
void setInputScript(std::function<void(int32_t nextFrame)> script);
// The game controller, read through the same translation as the SDL
// backend's; what it gives joins input() at the game's next input query,
// with time from the fake clock.
plat::detail::PadTranslator& pad();
// Called on every key query that also handles window events (the game's
// "wait until released" loops poll through it without presenting).
void setPollHook(std::function<void()> hook);

// ---- recorded output
const std::vector<DrawCall>& drawCalls();
std::vector<DrawCall> drawCallsInFrame(int32_t frame);
const std::vector<SoundCall>& soundCalls();
void clearLogs();
struct WindowState {
    bool open = false;
    int32_t width = 0;
    int32_t height = 0;
    std::string title;
    std::string icon;  // the picture name last given to useWindowIcon
    bool fullScreen = false;  // width and height are then the frame's
};
const WindowState& window();
// Current drawing state (what the next draw would use).
DrawCall drawingState();

// ---- audio: a playback lasts the sound's length unless overridden here
void setSoundLength(const std::string& name, int32_t ms);
// How far a playback has got, in ms of its sound: the time it played, not
// counting the time it was held. -1 for a channel that names no playback.
int32_t playbackPosition(Channel channel);
bool playbackHeld(Channel channel);

// ---- system
// Once the game has asked, a new height reads as displayHeightChanged().
void setDisplayHeight(int32_t pixels);
// What windowRoom() gives: 0 x 0 (the system says nothing) until set.
void setWindowRoom(int32_t width, int32_t height);
void setEnvironment(const std::string& variable, const std::string& value);
void unsetEnvironment(const std::string& variable);
// The home directory of the user's passwd entry, which homeFolder() falls
// back on without HOME; "" (as after reset) for an entry without one.
void setAccountHome(const std::string& folder);
// While set, temporaryFolders() gives these instead of the system's list (so
// a test can offer a second folder that is not the machine's own /tmp).
void setTemporaryFolders(std::optional<std::vector<std::string>> folders);
// The system's list of preferred languages, as Windows keeps it: while set,
// preferredLanguages() gives these as the Windows backend gives SDL's list,
// and the environment's locale variables count for nothing.
void setSystemLocales(std::optional<std::vector<detail::SystemLocale>> locales);
void answerYesNo(std::vector<bool> answers);  // consumed in order, then no
struct Question {
    std::string text;
    std::string yes;  // the labels of the two buttons
    std::string no;
    bool operator==(const Question&) const = default;
};
const std::vector<Question>& questionsAsked();
const std::vector<std::string>& documentsOpened();  // as handed to the system
void openDocumentsAs(OpenResult result);  // what openDocument reports from now on
struct Notice {
    std::string title;
    std::string text;
    std::string ok;  // the label of its button
};
const std::vector<Notice>& noticesShown();
void failWindow(bool fails);  // openWindow fails while set

// ---- random: values returned by randomInt/randomReal before the generator
// is asked again (a scripted source for the generator's tests)
void scriptRandomInts(std::vector<int32_t> values);
void scriptRandomReals(std::vector<float> values);

}  // namespace plat::headless
