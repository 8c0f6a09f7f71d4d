// The headless backend: a fake machine for tests. Nothing is drawn or heard;
// every call is recorded, time moves only when a frame is presented, and the
// input is whatever the test scripted.
#include "platform/common/DocumentUrl.h"
#include "platform/common/LocaleNames.h"
#include "platform/common/MotionSetting.h"
#include "platform/common/MediaInfo.h"
#include "platform/common/PosixFolders.h"
#include "platform/common/RandomScript.h"
#include "platform/headless/control.h"

#include <algorithm>
#include <deque>
#include <map>
#include <memory>

namespace plat {

// Empty because no pixels or samples are kept; loadPicture and decodeSound still set native, so it
// is not null.
struct Picture::Native {};
struct Sound::Native {};

namespace headless {
namespace {

// Nothing advances a playback as time passes: its position is worked out from the machine's clock
// whenever somebody asks.
struct Playback {
    std::string sound;
    int32_t startedAt = 0;
    int32_t lengthMs = 0;
    bool stopped = false;
    bool held = false;
    int32_t heldAt = 0;
    int32_t heldMs = 0;  // held before, in all
    // Started at 1000, held at 1200 and resumed at 1500, heldMs is 300, so at 1600 the position is
    // 300. During a hold, heldAt replaces the clock and the position stands still.
    int32_t position(int32_t now) const { return (held ? heldAt : now) - startedAt - heldMs; }
};

// All state of the fake machine that reset() can replace in one go. The random scripts, the salt
// and the picture set live elsewhere and are reset separately.
struct Machine {
    int32_t clock = 1000;
    int32_t frames = 0;
    int32_t budget = 100000;
    // Counts restBriefly() calls; presentFrame() sets it back to 0.
    int32_t restsSincePresent = 0;
    InputState input;
    detail::PadTranslator pad;
    std::function<void(int32_t)> inputScript;
    std::function<void()> pollHook;
    std::vector<DrawCall> draws;
    std::vector<SoundCall> sounds;
    WindowState window;
    std::string title;
    DrawCall state;  // the drawing state, in the fields a draw call records
    uint8_t mask[3] = {0, 0, 0};
    std::vector<std::function<void()>> endHooks;
    // The transparent comparison lets environment() look up a string_view without building a
    // string.
    std::map<std::string, std::string, std::less<>> environment;
    std::string accountHome;
    // Without a value the list is worked out from the environment; an empty list is a value and
    // means no folders.
    std::optional<std::vector<std::string>> temporaryFolders;
    std::optional<std::vector<detail::SystemLocale>> systemLocales;
    int32_t displayHeight = 1080;
    std::optional<int32_t> heightGiven;  // by displayHeight, last
    WindowRoom windowRoom;
    std::deque<bool> answers;
    std::vector<headless::Question> questions;
    std::vector<std::string> documents;
    OpenResult documentsOpen = OpenResult::Shown;
    std::vector<Notice> notices;
    bool windowFails = false;
    std::map<std::string, int32_t, std::less<>> soundLengths;
    // Entries stay after a playback ends or is stopped, because removing one would shift the ids
    // of those behind it.
    std::vector<Playback> playbacks;  // index + 1 is the playback id
    CalendarDay today{2027, 1, 3};
    std::string clipboard;
};

// A reset installs a whole new machine rather than assigning a temporary
// one over the old: nothing of the old state is left half-moved, and hooks
// that run while the old one is destroyed already see the fresh one.
std::unique_ptr<Machine>& machineSlot() {
    // Built on first use, so it exists however early the first caller comes.
    static auto m = std::make_unique<Machine>();
    return m;
}

// The reference is good only until the next reset(), which destroys the machine behind it.
Machine& machine() { return *machineSlot(); }

// Logs a call with a copy of the current drawing state, its own fields blanked. Callers that have
// a position, size or name fill it in afterwards through draws.back(), so nothing may be recorded
// in between. A state setter must change the state first, or its entry would show the old value.
void record(CallKind kind) {
    DrawCall call = machine().state;
    call.frame = machine().frames;
    call.kind = kind;
    call.picture.clear();
    call.pictureFrame = 0;
    call.x = call.y = call.w = call.h = 0;
    machine().draws.push_back(call);
}

// The volume matters only for Volume entries; the others leave it at 1.
void recordSound(SoundKind kind, const std::string& name, Channel channel, float volume = 1.0f) {
    machine().sounds.push_back({machine().frames, kind, name, channel, volume});
}

// The controller's doings since the last query join the scripted input.
void syncPad() {
    auto& m = machine();
    // Several queries at the same clock value are harmless: the second finds no time passed and
    // adds no glide.
    m.pad.advance(m.clock, m.window.width);
    auto& in = m.input;
    // Controller presses go behind those the script has already queued.
    for (const auto& press : m.pad.takePresses()) in.presses.push_back(press);
    for (const int32_t c : m.pad.takeTyped()) in.typed.push_back(c);
    const auto [dx, dy] = m.pad.takeGlide();
    if (dx != 0 || dy != 0) {
        // Clamped only when the controller moves the pointer, so a scripted position outside the
        // window stands until then. The inner max keeps the range valid for a width of 0, where
        // the upper limit would otherwise be -1.
        in.mouseX = std::clamp(in.mouseX + dx, 0, std::max(0, m.window.width - 1));
        in.mouseY = std::clamp(in.mouseY + dy, 0, std::max(0, m.window.height - 1));
    }
}

Playback* playbackOf(Channel channel) {
    auto& all = machine().playbacks;
    // Ids start at 1, so 0 means no playback. After a reset the list is empty and ids are given
    // out again from 1.
    if (channel.playback == 0 || channel.playback > all.size()) return nullptr;
    return &all[channel.playback - 1];
}

}  // namespace

// Gives each test the same starting point. Scripts, hooks, logs and playbacks of the old machine
// go with it, and references obtained earlier from the functions below no longer hold.
void reset(int32_t clockOrigin) {
    machineSlot() = std::make_unique<Machine>();
    machine().clock = clockOrigin;
    plat::detail::clearRandomScripts();
    plat::detail::removeSalt();
    plat::detail::resetPictureSet();
    // Must follow removeSalt(), since seedRandom() mixes the salt into the seed; with salt 0, seed
    // 0 starts the same sequence every time.
    seedRandom(0);
}

// A reference, so a test can also set the clock outright; advanceClock() adds to it without
// presenting a frame.
int32_t& clock() { return machine().clock; }
void setToday(CalendarDay day) { machine().today = day; }
std::string& clipboard() { return machine().clipboard; }
void advanceClock(int32_t ms) { machine().clock += ms; }
int32_t framesPresented() { return machine().frames; }
void setFrameBudget(int32_t frames) { machine().budget = frames; }

// The live state the game's queries read and use up, not a copy.
InputState& input() { return machine().input; }
detail::PadTranslator& pad() { return machine().pad; }
void setInputScript(std::function<void(int32_t)> script) { machine().inputScript = std::move(script); }
void setPollHook(std::function<void()> hook) { machine().pollHook = std::move(hook); }

// The log itself, which grows with later calls; drawCallsInFrame() returns copies that stay as
// they are.
const std::vector<DrawCall>& drawCalls() { return machine().draws; }
std::vector<DrawCall> drawCallsInFrame(int32_t frame) {
    std::vector<DrawCall> out;
    for (const auto& call : machine().draws)
        if (call.frame == frame) out.push_back(call);
    return out;
}
const std::vector<SoundCall>& soundCalls() { return machine().sounds; }
// Empties the drawing and sound logs only. Frame count, drawing state, playbacks, questions and
// notices remain.
void clearLogs() {
    machine().draws.clear();
    machine().sounds.clear();
}
const WindowState& window() { return machine().window; }
DrawCall drawingState() { return machine().state; }

// Applies to playbacks started afterwards, as startSound() copies the length.
void setSoundLength(const std::string& name, int32_t ms) { machine().soundLengths[name] = ms; }
int32_t playbackPosition(Channel channel) {
    const auto* p = playbackOf(channel);
    // Not capped at the length and not frozen by a stop, so it can run past the end; -1 means no
    // such playback.
    return p == nullptr ? -1 : p->position(machine().clock);
}
bool playbackHeld(Channel channel) {
    const auto* p = playbackOf(channel);
    // Stays true for a playback that was stopped while held.
    return p != nullptr && p->held;
}

void setDisplayHeight(int32_t pixels) { machine().displayHeight = pixels; }
void setWindowRoom(int32_t width, int32_t height) { machine().windowRoom = {width, height}; }
void setEnvironment(const std::string& variable, const std::string& value) {
    machine().environment[variable] = value;
}
// environment() answers an empty string for an unset variable as well as for one set to empty.
void unsetEnvironment(const std::string& variable) { machine().environment.erase(variable); }
void setAccountHome(const std::string& folder) { machine().accountHome = folder; }
void setTemporaryFolders(std::optional<std::vector<std::string>> folders) {
    machine().temporaryFolders = std::move(folders);
}
void setSystemLocales(std::optional<std::vector<detail::SystemLocale>> locales) {
    machine().systemLocales = std::move(locales);
}
// Replaces answers left over from before; askYesNo() takes them from the front.
void answerYesNo(std::vector<bool> answers) { machine().answers.assign(answers.begin(), answers.end()); }
const std::vector<Question>& questionsAsked() { return machine().questions; }
const std::vector<std::string>& documentsOpened() { return machine().documents; }
void openDocumentsAs(OpenResult result) { machine().documentsOpen = result; }
const std::vector<Notice>& noticesShown() { return machine().notices; }
// Lasts until switched back, and windowError() reports a text for as long.
void failWindow(bool fails) { machine().windowFails = fails; }

void scriptRandomInts(std::vector<int32_t> values) { plat::detail::scriptRandomInts(std::move(values)); }
void scriptRandomReals(std::vector<float> values) { plat::detail::scriptRandomReals(std::move(values)); }

}  // namespace headless

using headless::CallKind;
using headless::machine;

// ---------------------------------------------------------------- pictures

PictureRef loadPicture(std::string_view name, int32_t frameWidth, int32_t frameHeight,
                       int32_t frameCount) {
    std::vector<uint8_t> fromDisk;
    const auto source = detail::pictureSource(name, fromDisk);
    // An unknown picture gives null. Unlike decodeSound(), a successful load leaves no entry in a
    // log.
    if (!source) return nullptr;
    auto picture = detail::describePicture(name, source->info, frameWidth, frameHeight, frameCount);
    picture->native = std::make_shared<Picture::Native>();
    picture->detail = source->detail;
    return picture;
}

void centreHandle(Picture& picture) {
    // Divided as floats, so a frame 5 pixels wide gets its handle at 2.5.
    picture.handleX = static_cast<float>(picture.frameWidth) / 2.0f;
    picture.handleY = static_cast<float>(picture.frameHeight) / 2.0f;
}

void useMaskColour(uint8_t red, uint8_t green, uint8_t blue) {
    machine().mask[0] = red;
    machine().mask[1] = green;
    machine().mask[2] = blue;
    headless::record(CallKind::MaskColour);
    // The copied drawing colour is overwritten in this entry only; the state keeps its own colour
    // for later draws.
    auto& call = machine().draws.back();
    call.red = red;
    call.green = green;
    call.blue = blue;
}

// ---------------------------------------------------------------- window

void nameWindow(std::string_view title) {
    // Kept apart from the window, because the title may be given before there is one; openWindow()
    // copies it.
    machine().title = std::string(title);
    headless::record(CallKind::Title);
    machine().draws.back().picture = machine().title;
}

void useWindowIcon(std::string_view pictureName) { machine().window.icon = std::string(pictureName); }

bool openWindow(int32_t width, int32_t height) {
    // A failed attempt leaves the window as it was and records nothing.
    if (machine().windowFails) return false;
    auto& window = machine().window;
    // Icon and full screen carry over from before, so both survive opening the window again.
    window = {true, width, height, machine().title, window.icon, window.fullScreen};
    headless::record(CallKind::OpenWindow);
    machine().draws.back().w = static_cast<float>(width);
    machine().draws.back().h = static_cast<float>(height);
    return true;
}

bool useFullScreen(bool on) {
    auto& window = machine().window;
    if (!window.open) return false;
    window.fullScreen = on;
    headless::record(CallKind::FullScreen);
    // The width field carries the switch: 1 for on, 0 for off.
    machine().draws.back().w = on ? 1.0f : 0.0f;
    return true;
}

std::string windowError() { return machine().windowFails ? "the headless window was told to fail" : ""; }

void clearFrame() { headless::record(CallKind::Clear); }

// The order matters: the Present entry still belongs to the frame that ends here, then clock and
// count move on, and the input script runs last, with the new frame's number and time.
void presentFrame() {
    auto& m = machine();
    headless::record(CallKind::Present);
    // Tick k of the schedule lies at floor(k * 1000 / 60) ms.
    const int64_t k = m.frames;
    // Differences of the rounded-down ticks give steps of 16, 17 and 17 ms, so 60 frames take
    // exactly 1000 ms and no rounding error builds up.
    m.clock += static_cast<int32_t>((k + 1) * 1000 / 60 - k * 1000 / 60);
    ++m.frames;
    m.restsSincePresent = 0;
    // With a budget of 100, the 101st frame throws, before the input script sees it. This ends a
    // game loop that would otherwise run on.
    if (m.frames > m.budget) throw headless::FrameBudgetExceeded("frame budget spent");
    if (m.inputScript) m.inputScript(m.frames);
}

int32_t displayHeight() {
    // Remembered so that displayHeightChanged() can compare with what the game was last told.
    machine().heightGiven = machine().displayHeight;
    return machine().displayHeight;
}

bool displayHeightChanged() {
    // False until displayHeight() has been asked once, and false again after it is asked anew.
    return machine().heightGiven && *machine().heightGiven != machine().displayHeight;
}
WindowRoom windowRoom() { return machine().windowRoom; }

// ---------------------------------------------------------------- drawing state

void useColour(uint8_t red, uint8_t green, uint8_t blue) {
    auto& s = machine().state;
    s.red = red;
    s.green = green;
    s.blue = blue;
    headless::record(CallKind::Colour);
}
void useOpacity(float alpha) {
    machine().state.alpha = alpha;
    headless::record(CallKind::Alpha);
}
void useBlend(Blend blend) {
    machine().state.blend = blend;
    headless::record(CallKind::BlendMode);
}
void useZoom(float sx, float sy) {
    machine().state.scaleX = sx;
    machine().state.scaleY = sy;
    headless::record(CallKind::Scale);
}
void useTurn(float degrees) {
    machine().state.rotation = degrees;
    headless::record(CallKind::Rotation);
}

// The entry takes colour, opacity, blend, zoom and turn from the state. The frame number is logged
// as given, without a check against the picture's frame count.
void drawPicture(const Picture& picture, float x, float y, int32_t frame) {
    headless::record(CallKind::Picture);
    auto& call = machine().draws.back();
    call.picture = picture.name;
    call.pictureFrame = frame;
    call.detail = picture.detail;
    call.x = x;
    call.y = y;
}

void fillRect(float x, float y, float w, float h) {
    headless::record(CallKind::Rect);
    auto& call = machine().draws.back();
    call.x = x;
    call.y = y;
    call.w = w;
    call.h = h;
}

// ---------------------------------------------------------------- audio

SoundRef decodeSound(std::string_view name) {
    const auto bytes = builtinFile(name);
    // Null for a name that is not built in, and below for bytes that do not read as Ogg Vorbis;
    // neither is logged.
    if (!bytes) return nullptr;
    const auto info = detail::oggVorbisInfo(*bytes);
    if (!info) return nullptr;
    auto sound = detail::describeSound(name, *info);
    sound->native = std::make_shared<Sound::Native>();
    // Loading has no playback yet, hence the empty channel.
    headless::recordSound(headless::SoundKind::Load, sound->name, {});
    return sound;
}

Channel startSound(const SoundRef& sound) {
    // A sound that failed to load can be started without harm: nothing is logged and the channel
    // is empty.
    if (!sound) return {};
    auto& m = machine();
    const auto overridden = m.soundLengths.find(sound->name);
    const int32_t length = overridden != m.soundLengths.end() ? overridden->second : sound->lengthMs;
    m.playbacks.push_back({sound->name, m.clock, length, false});
    // The playback is already in the list, so the first one gets channel index 0 and id 1. Each
    // start takes a new channel, and none is reused.
    const Channel channel{static_cast<int32_t>(m.playbacks.size() - 1), m.playbacks.size()};
    headless::recordSound(headless::SoundKind::Play, sound->name, channel);
    return channel;
}

bool stillPlaying(Channel channel) {
    const auto* p = headless::playbackOf(channel);
    // A held playback still counts as playing, since its position stands still below the length.
    // One of 500 ms is over once the position reaches 500.
    return p != nullptr && !p->stopped && p->position(machine().clock) < p->lengthMs;
}

void stopPlayback(Channel channel) {
    auto* p = headless::playbackOf(channel);
    if (p == nullptr) return;
    // The entry stays in the list, so its id remains valid. Stopping a finished or stopped
    // playback is logged again.
    p->stopped = true;
    headless::recordSound(headless::SoundKind::Stop, p->sound, channel);
}

void setPlaybackVolume(Channel channel, float volume) {
    auto* p = headless::playbackOf(channel);
    if (p == nullptr) return;
    // The volume is only logged; the playback itself does not store it.
    headless::recordSound(headless::SoundKind::Volume, p->sound, channel, volume);
}

void holdPlayback(Channel channel) {
    auto* p = headless::playbackOf(channel);
    // A second hold would overwrite heldAt and lose the time already waited. A playback that has
    // ended or was stopped cannot be held.
    if (p == nullptr || p->held || !stillPlaying(channel)) return;
    p->held = true;
    p->heldAt = machine().clock;
    headless::recordSound(headless::SoundKind::Hold, p->sound, channel);
}

void resumePlayback(Channel channel) {
    auto* p = headless::playbackOf(channel);
    // A playback stopped during a hold stays stopped.
    if (p == nullptr || !p->held || p->stopped) return;
    p->held = false;
    // Adds to earlier holds, so position() leaves out every pause.
    p->heldMs += machine().clock - p->heldAt;
    headless::recordSound(headless::SoundKind::Resume, p->sound, channel);
}

// ---------------------------------------------------------------- input

int32_t pointerX() {
    // Brings the glide up to the present clock before the position is read.
    headless::syncPad();
    return machine().input.mouseX;
}
int32_t pointerY() {
    headless::syncPad();
    return machine().input.mouseY;
}
// Needs no syncPad(), as the controller yields keys, characters and movement but no pointer
// buttons.
bool pointerButtonHeld(int32_t button) { return machine().input.buttons.contains(button); }
int32_t wheelPosition() {
    headless::syncPad();
    return machine().input.wheel;
}

bool keyHeld(int32_t virtualKey) {
    // Runs first, so whatever the hook changes in the input or on the controller already counts
    // for this query.
    if (machine().pollHook) machine().pollHook();
    headless::syncPad();
    // Both asked, so that a tap on the controller is used up by this query.
    const bool pad = machine().pad.holds(virtualKey);
    return machine().input.keys.contains(virtualKey) || pad;
}

std::optional<KeyPress> nextKeyPress() {
    headless::syncPad();
    auto& presses = machine().input.presses;
    if (presses.empty()) return std::nullopt;
    const KeyPress press = presses.front();
    // Taken from the front, oldest first; an empty queue gives nullopt.
    presses.erase(presses.begin());
    return press;
}

void placePointer(int32_t x, int32_t y) {
    // Stored as given, without the clamping that glides get.
    machine().input.mouseX = x;
    machine().input.mouseY = y;
}

void useStick(StickUse use) { machine().pad.use(use); }

int32_t nextTypedChar() {
    headless::syncPad();
    auto& typed = machine().input.typed;
    // 0 means that no character is waiting.
    if (typed.empty()) return 0;
    const int32_t c = typed.front();
    typed.erase(typed.begin());
    return c;
}

bool takeQuitRequest() {
    const bool requested = machine().input.quitRequested;
    // Reading clears the request, so one request is reported once; takeFocusLoss() works the same
    // way.
    machine().input.quitRequested = false;
    return requested;
}

bool takeFocusLoss() {
    const bool lost = machine().input.focusLost;
    machine().input.focusLost = false;
    return lost;
}

// ---------------------------------------------------------------- system

int32_t clockMs() { return machine().clock; }

// Time passes while the game waits, as it would on a real machine.
void restBriefly() {
    auto& m = machine();
    // Each rest costs 1 ms, so a loop that waits for a time to come does end here.
    ++m.clock;
    // A minute of fake time waiting without a frame: a key the script never lets up.
    if (++m.restsSincePresent > headless::LongestWaitMs)
        throw headless::FrameBudgetExceeded("waited a minute without a frame");
}

bool askYesNo(std::string_view question, std::string_view yes, std::string_view no) {
    auto& m = machine();
    // Logged even when no answer is scripted; the result is then false, as if the player had said
    // no.
    m.questions.push_back({std::string(question), std::string(yes), std::string(no)});
    if (m.answers.empty()) return false;
    const bool answer = m.answers.front();
    m.answers.pop_front();
    return answer;
}

void tellPlayer(std::string_view title, std::string_view text, std::string_view ok) {
    machine().notices.push_back(headless::Notice{std::string(title), std::string(text), std::string(ok)});
}

OpenResult openDocument(std::string_view path) {
    // The log holds the URL made from the path, whatever result is scripted for the call.
    machine().documents.push_back(detail::documentUrl(std::string(path)));
    return machine().documentsOpen;
}

void atProgramEnd(std::function<void()> hook) { machine().endHooks.push_back(std::move(hook)); }

void endProgram() {
    // Taken out before running, so a hook that itself calls endProgram() does not start the same
    // hooks again. One registered meanwhile goes to the emptied list and is not run by this call.
    auto hooks = std::move(machine().endHooks);
    machine().endHooks.clear();
    // Last registered, first run, so a hook can still rely on what was set up before it.
    for (auto hook = hooks.rbegin(); hook != hooks.rend(); ++hook) (*hook)();
    // Thrown instead of leaving the process, so the test gets control back along with the number
    // of frames presented.
    throw headless::ProgramEnded{machine().frames};
}

std::string environment(std::string_view variable) {
    const auto found = machine().environment.find(variable);
    return found == machine().environment.end() ? std::string{} : found->second;
}

std::string homeFolder() {
    const std::string home = environment("HOME");
    // A HOME set to empty counts as unset and falls back to the account's folder.
    return home.empty() ? machine().accountHome : home;
}

// Empty when neither an absolute XDG_CONFIG_HOME nor a home folder is known.
std::string configFolder() { return detail::posixConfigFolder(environment("XDG_CONFIG_HOME"), homeFolder()); }

std::string dataFolder() { return detail::posixDataFolder(environment("XDG_DATA_HOME"), homeFolder()); }

// Set by setToday() alone; the millisecond clock does not move the date.
CalendarDay todayUtc() { return machine().today; }
void copyToClipboard(std::string_view text) { machine().clipboard = std::string(text); }
std::string clipboardText() { return machine().clipboard; }

std::vector<std::string> temporaryFolders() {
    if (machine().temporaryFolders) return *machine().temporaryFolders;
    // Passes HOME itself rather than homeFolder(), so the account's folder is not among the
    // candidates.
    return detail::posixTemporaryFolders(environment("TMPDIR"), environment("HOME"));
}

std::vector<std::string> preferredLanguages() {
    // Scripted system locales take the place of the environment's language variables altogether,
    // even when the list is empty.
    if (machine().systemLocales) return detail::namesOfSystemLocales(*machine().systemLocales);
    return detail::languagesOfLocale(environment("LANGUAGE"), environment("LC_ALL"), environment("LC_MESSAGES"),
                                     environment("LANG"));
}

}  // namespace plat

namespace plat {

// gsettings is never run here: the keyfile in the fake home stands for the desktop.
bool desktopWantsLessMotion() { return detail::keyfileSaysAnimationsOff(configFolder()); }

}  // namespace plat
