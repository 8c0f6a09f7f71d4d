// The seam between the game and the machine. Game code includes this header
// and nothing of the windowing, audio or input libraries. Two backends define
// these functions: platform/sdl (the game) and platform/headless (the tests);
// the linker picks one. Files, randomness and arithmetic are the same for both
// and live in platform/common, with what differs between the systems in
// platform/posix and platform/windows (platform/sdl/<system> for the SDL backend).
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

// ---------------------------------------------------------------- pictures

// A decoded picture cut into equal frames, numbered row by row from the
// top-left. The handle is the point placed at the drawing position.
class Picture {
public:
    std::string name;
    int32_t width = 0;
    int32_t height = 0;
    int32_t frameWidth = 0;
    int32_t frameHeight = 0;
    int32_t frameCount = 1;
    float handleX = 0.0f;
    float handleY = 0.0f;
    // Pixels of the decoded file per picture pixel along each side; sizes,
    // frames and handle are in picture pixels whatever the detail.
    int32_t detail = 1;

    struct Native;                 // backend-owned pixels or texture
    std::shared_ptr<Native> native;
};
using PictureRef = std::shared_ptr<Picture>;

// Loads a built-in ("incbin::…") or file picture. frameWidth/frameHeight 0
// take the whole picture as one frame; frameCount 0 takes every whole cell of
// the grid. Pictures without alpha are keyed on the mask colour in force now.
// Returns null when the picture cannot be decoded.
PictureRef loadPicture(std::string_view name, int32_t frameWidth = 0,
                       int32_t frameHeight = 0, int32_t frameCount = 0);
void centreHandle(Picture& picture);
// Pictures loaded from now on come from the built-in set drawn at `set` times
// the detail ("incbin::2x/Images/…" for "incbin::Images/…" at set 2) where it
// holds a version whose size is a whole multiple of the plain one's; else,
// and at set 1, from the plain file.
void usePictureSet(int32_t set);
void useMaskColour(uint8_t red, uint8_t green, uint8_t blue);

// ---------------------------------------------------------------- window

void nameWindow(std::string_view title);
// The picture window lists and task bars show for the game; applied to the
// window now or when it opens. An undecodable picture leaves the system's icon.
void useWindowIcon(std::string_view pictureName);
// Opens the one window, or resizes it when it is already open; pictures stay
// drawable. False (with a reason in windowError()) when no window can be had.
// In full screen it sizes the frame instead: see useFullScreen.
bool openWindow(int32_t width, int32_t height);
// Desktop full screen on the display the window is on, or back to the window.
// While full screen the frame of the size last given to openWindow is drawn
// centred with black around it, and the pointer reads in the frame's pixels.
// False when there is no window or the system refuses.
bool useFullScreen(bool on);
std::string windowError();
void clearFrame();
// Shows the back buffer after sleeping to the next tick of a 60-per-second
// schedule (16 or 17 ms, 60 ticks in 1000 ms).
void presentFrame();
// The height of the display the window is on (the main one before it opens).
int32_t displayHeight();
// True when displayHeight would now give another height than it last gave:
// a page resized, zoomed or moved to a screen of another density. A desktop
// window keeps the size it was given, so there it stays false.
bool displayHeightChanged();
struct WindowRoom {
    int32_t width = 0, height = 0;
};
// The largest inside a window may have so that it, frame included, lies in
// the usable area of its display (without task bars and panels); the frame
// counts once the system tells it. 0 x 0 when the system says nothing.
WindowRoom windowRoom();

// ---------------------------------------------------------------- drawing state

enum class Blend : uint8_t { Alpha, Additive };

void useColour(uint8_t red, uint8_t green, uint8_t blue);
void useOpacity(float alpha);
void useBlend(Blend blend);
void useZoom(float sx, float sy);  // a negative factor mirrors
void useTurn(float degrees);       // positive turns clockwise on screen

// Frame point (u, v), measured from the handle, lands on
// (x + u·sx·cos a − v·sy·sin a, y + u·sx·sin a + v·sy·cos a).
void drawPicture(const Picture& picture, float x, float y, int32_t frame = 0);
// The rectangle (0, 0)–(w, h) under the same transform; a negative h grows upward.
void fillRect(float x, float y, float w, float h);

// ---------------------------------------------------------------- audio

class Sound {
public:
    std::string name;
    int32_t channels = 0;
    int32_t rate = 0;
    int32_t lengthMs = 0;

    struct Native;
    std::shared_ptr<Native> native;
};
using SoundRef = std::shared_ptr<Sound>;

// Names one playback. A default Channel names none and never plays; a channel
// whose playback has ended stays "not playing" even when its slot is reused.
struct Channel {
    int32_t slot = -1;
    uint64_t playback = 0;
    bool operator==(const Channel&) const = default;
};

SoundRef decodeSound(std::string_view name);  // decoded whole; null on failure
Channel startSound(const SoundRef& sound);   // always on a new channel
bool stillPlaying(Channel channel);
void stopPlayback(Channel channel);
void setPlaybackVolume(Channel channel, float volume);  // above 1.0 passed on
// Stops a playback where it is and lets it go on from there. A held playback
// still counts as playing; holding or resuming twice changes nothing.
void holdPlayback(Channel channel);
void resumePlayback(Channel channel);

// ---------------------------------------------------------------- input

namespace key {
inline constexpr int32_t Tab = 9;
inline constexpr int32_t Enter = 13;
inline constexpr int32_t Pause = 19;
inline constexpr int32_t Escape = 27;
inline constexpr int32_t Space = 32;
inline constexpr int32_t PageUp = 33;
inline constexpr int32_t PageDown = 34;
inline constexpr int32_t Left = 37;
inline constexpr int32_t Up = 38;
inline constexpr int32_t Right = 39;
inline constexpr int32_t Down = 40;
inline constexpr int32_t C = 67;
inline constexpr int32_t M = 77;
inline constexpr int32_t N = 78;
inline constexpr int32_t O = 79;
inline constexpr int32_t P = 80;
inline constexpr int32_t Q = 81;
inline constexpr int32_t R = 82;
inline constexpr int32_t S = 83;
inline constexpr int32_t V = 86;
inline constexpr int32_t KeypadAdd = 107;
inline constexpr int32_t KeypadSubtract = 109;
inline constexpr int32_t F1 = 112;
inline constexpr int32_t F11 = 122;
inline constexpr int32_t LeftControl = 162;
inline constexpr int32_t RightControl = 163;
inline constexpr int32_t LeftAlt = 164;
inline constexpr int32_t RightAlt = 165;
inline constexpr int32_t Plus = 187;   // the main block's + (or =) key
inline constexpr int32_t Minus = 189;
}  // namespace key

// One key going down, in the order they came; a key held down comes again
// at the system's key repeat, a held arrow at the game's own (400 ms, then
// every 90 ms, as a controller's). A game controller's buttons arrive as keys too.
struct KeyPress {
    int32_t key = 0;  // virtual key code
    bool repeat = false;
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool operator==(const KeyPress&) const = default;
};

// How a game controller's stick and pad move the pointer: gliding smoothly
// over the window, or one field cell a step as the arrow keys (with repeat).
enum class StickUse : uint8_t { Glide, Cells };

int32_t pointerX();
int32_t pointerY();
bool pointerButtonHeld(int32_t button);  // 1 left, 2 right, 3 middle
int32_t wheelPosition();               // running step count, upward positive
bool keyHeld(int32_t virtualKey);      // also handles pending window events
int32_t nextTypedChar();               // 0 when the queue is empty
bool takeQuitRequest();                // reads and clears
// Whether the window lost the keyboard focus, or was minimised or hidden,
// since the last call; reads and clears.
bool takeFocusLoss();
std::optional<KeyPress> nextKeyPress();  // oldest first; none when the queue is empty
// Puts the pointer at (x, y) in window pixels: the system's pointer follows,
// and pointerX/pointerY report the place until the mouse itself moves.
void placePointer(int32_t x, int32_t y);
void useStick(StickUse use);

// ---------------------------------------------------------------- system

int32_t clockMs();  // signed, arbitrary origin; take differences
// later − earlier on the millisecond clock, right across its wrap-around.
constexpr int32_t msBetween(int32_t earlier, int32_t later) {
    return static_cast<int32_t>(static_cast<uint32_t>(later) - static_cast<uint32_t>(earlier));
}
// t moved on by delta milliseconds (back for a negative delta), wrapping like the clock.
constexpr int32_t msShifted(int32_t t, int32_t delta) {
    return static_cast<int32_t>(static_cast<uint32_t>(t) + static_cast<uint32_t>(delta));
}
// Gives up the processor for about a millisecond: polling loops that wait
// for a key or a file call it between polls instead of spinning.
void restBriefly();
// A modal question with two buttons labelled by the caller; true for yes.
// Enter answers yes, Escape no.
bool askYesNo(std::string_view question, std::string_view yes, std::string_view no);
// A box with one button, labelled by the caller, that tells the player
// something; returns when closed.
void tellPlayer(std::string_view title, std::string_view text, std::string_view ok);
// Hands a file to the system's default application. Shown as well when the
// opener is still busy after a short wait (it then shows the document itself).
enum class OpenResult : uint8_t { Shown, NoOpener, OpenerFailed };
OpenResult openDocument(std::string_view path);
void atProgramEnd(std::function<void()> hook);
// Runs the end hooks, last registered first, then ends the process.
[[noreturn]] void endProgram();
std::string environment(std::string_view variable);  // empty when unset
// Lets the standard output and error reach the console the program was
// started from when it has none of its own (a Windows program without a
// console window); where they reach it already, or go to a file or a pipe,
// they are left alone. A Windows console shows the UTF-8 written to it until
// the program ends, when its own code page comes back.
void useStartingConsole();
// Called first thing: a write to a standard output or error nobody reads any
// more (`quilto 2>&1 | true`) then fails, as any write error, instead of
// ending the program; the libraries' own messages go there too.
void ignoreClosedOutput();
// The kind of system the game runs on, for texts that name its places.
enum class SystemFamily : uint8_t { Posix, Windows };
SystemFamily systemFamily();
// The folder of the five-byte settings file. On POSIX systems the user's home:
// HOME when set and not empty, else the home directory of the user's passwd
// entry; on Windows the user's profile folder. Empty when there is none.
std::string homeFolder();
// The folder under which programs keep their own settings: on POSIX systems
// XDG_CONFIG_HOME when it is an absolute path, else homeFolder() + "/.config"
// (so the passwd home without HOME, as for the settings file); on Windows the
// user's roaming application data folder. Empty when there is none.
std::string configFolder();
// The folder under which programs keep the player's own data (as against
// settings): on POSIX systems XDG_DATA_HOME when it is an absolute path, else
// homeFolder() + "/.local/share"; on Windows the user's roaming application
// data folder. Empty when there is none.
std::string dataFolder();
// Folders for temporary files, the most fitting first, each possibly missing
// or not writable: on POSIX systems TMPDIR (empty when unset), /tmp, /var/tmp
// and HOME; on Windows the user's temporary folder and the profile folder.
std::vector<std::string> temporaryFolders();
// The player's languages, most preferred first, as locale names ("pt_BR",
// "de", "en_GB.UTF-8"); empty for none (the C or POSIX locale, or nothing
// set). On POSIX systems the GNU rule over LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG; on Windows the user's preferred languages in the system's order.
// Which names the game has texts for is the game's business.
std::vector<std::string> preferredLanguages();
// Today's date in UTC, the same for every player on Earth at one moment.
struct CalendarDay {
    int32_t year = 1970;
    int32_t month = 1;  // 1..12
    int32_t day = 1;    // 1..31
    bool operator==(const CalendarDay&) const = default;
};
CalendarDay todayUtc();
// The system's clipboard as UTF-8 text: empty when it holds none or there
// is no clipboard. Copying fails quietly where the system refuses.
void copyToClipboard(std::string_view text);
std::string clipboardText();
// Whether the desktop asks programs for less motion: on POSIX systems GNOME's
// org.gnome.desktop.interface enable-animations set to false (through
// gsettings, else in the GSettings keyfile under configFolder()); on Windows
// the client-area animation setting switched off. False when nothing says so.
// In a page: the browser's prefers-reduced-motion.
bool desktopWantsLessMotion();

// ---------------------------------------------------------------- the game's own files

// Every file the game keeps for the player, and where each lives. A new kind
// of file is one more entry here and one more row in platform/common/GameFiles.
enum class GameFile : uint8_t {
    Settings,  // the five bytes: homeFolder() + ".Quilto.ini"
    Config,    // our own "key=value" lines: configFolder() + "quilto/settings.conf"
    Records,   // the player's records: dataFolder() + "quilto/records"
};
// The file's real path for the environment in force, joined with the system's
// separator; empty when its folder is unknown (no home, no settings folder),
// and then the game keeps nothing.
std::string gameFilePath(GameFile file);
// The file's place as texts for the player name it on this system, the same
// on every machine of the system (the real path differs per user): on POSIX
// systems "~/.Quilto.ini", "~/.config/quilto/settings.conf" and
// "~/.local/share/quilto/records", on Windows "%USERPROFILE%\.Quilto.ini",
// "%APPDATA%\quilto\settings.conf" and "%APPDATA%\quilto\records". Texts
// built for another system take its forms from detail::shownPath (GameFiles.h).
std::string_view gameFileShown(GameFile file);

// ---------------------------------------------------------------- built-in files

void registerBuiltinFile(std::string_view name, std::span<const uint8_t> bytes);
// The bytes of "incbin::name", or nullopt. Names without the prefix are not built in.
std::optional<std::span<const uint8_t>> builtinFile(std::string_view prefixedName);
inline constexpr std::string_view BuiltinPrefix = "incbin::";

// ---------------------------------------------------------------- files (common)

enum class PathKind : uint8_t { None, File, Directory, Other };

PathKind pathKind(const std::string& path);  // a link counts as Other, never followed
std::optional<std::vector<uint8_t>> readFile(const std::string& path);
// At most maxBytes from the start of the regular file at path (a link is
// followed). nullopt when there is none or it cannot be read; a FIFO, device,
// socket or directory counts as none and is never waited on.
std::optional<std::vector<uint8_t>> readFileStart(const std::string& path, size_t maxBytes);
// As readFileStart, but a link at path is never followed: nullopt for it.
std::optional<std::vector<uint8_t>> readFileStartNoLink(const std::string& path, size_t maxBytes);
// Creates a file that must not exist yet (never through a link) and writes bytes.
bool writeNewFile(const std::string& path, std::span<const uint8_t> bytes);
// Writes bytes to a fresh file beside path and renames it over path, so a
// crash or a full disk leaves the old file whole. On POSIX systems a path that
// is this user's own link (through any chain of this user's links) to a
// regular file of this user is saved through: the fresh file goes beside that
// target and replaces it, and the link stays. Any other link is replaced by
// the file itself. False when nothing was saved.
bool replaceFile(const std::string& path, std::span<const uint8_t> bytes);
// Removes the fresh files replaceFile(path, …) left beside path, or beside the
// target it saves through, in processes that ended before renaming them: only
// regular files of this user, named the way replaceFile names them, whose
// process no longer runs. Links stay.
void removeStaleReplacements(const std::string& path);
// Removes the regular files of this user in folder whose names `ours` accepts;
// links, folders and other users' files stay whatever their name.
void removeOwnFiles(const std::string& folder, const std::function<bool(std::string_view)>& ours);
bool renameFile(const std::string& from, const std::string& to);
// Creates the folder and any missing parents (new ones only for this user);
// true when path is a folder afterwards. A last part that is a link counts
// only when the link and the folder it leads to are both this user's (as
// dotfile managers link ~/.config/quilto); any other link is no folder.
bool makeFolders(const std::string& path);
// The folder part of path, without its last separator ("" for a bare name).
std::string folderOf(const std::string& path);
bool removeFile(const std::string& path);
std::string currentDirectory();
// "file://" URL of an absolute path, every byte outside the unreserved set
// and '/' percent-encoded.
std::string fileUrl(const std::string& absolutePath);

// ---------------------------------------------------------------- random (common)

// One generator, the same sequence on every platform and compiler.
// seedRandom mixes the process's salt into the seed (see saltedSeed);
// seedRandomExactly takes the seed as it stands, so a given seed draws the
// same numbers in every process and on every system.
void seedRandom(int32_t seed);
void seedRandomExactly(uint64_t seed);
// The seed seedRandom(seed) gives the generator.
uint64_t saltedSeed(int32_t seed);
int32_t randomInt(int32_t a, int32_t b);  // inclusive; [b, a] when b < a
float randomReal(float a, float b);       // [a, b)

// ---------------------------------------------------------------- arithmetic (common)

// Sine and cosine of degrees, worked out in double precision for float and
// double alike, so a float caller rounds once, at the end.
template <std::floating_point T>
T sinDeg(T degrees);
template <std::floating_point T>
T cosDeg(T degrees);

}  // namespace plat
