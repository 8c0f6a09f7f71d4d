// What the SDL backend's files share: the window, the renderer, the drawing
// state and the native halves of pictures and sounds. Only platform/sdl/
// includes this header.
#pragma once

#include "platform/common/PadTranslator.h"
#include "platform/platform.h"
#include "platform/sdl/DrawList.h"
#include "platform/sdl/FrameSchedule.h"
#include "platform/sdl/KeyRepeat.h"
#include "platform/sdl/TapLatch.h"
#include "platform/sdl/TouchTaps.h"
#include "platform/sdl/WheelSteps.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace plat::sdl {

// Set once endProgram has torn SDL down. Natives destroyed afterwards (the
// game's globals, at exit) must not touch the freed renderer or mixer. A
// plain flag, so it outlives every other static.
inline constinit bool tornDown = false;

struct DrawState {
    uint8_t red = 255, green = 255, blue = 255;
    float alpha = 1.0f;
    Blend blend = Blend::Alpha;
    float scaleX = 1.0f, scaleY = 1.0f;
    float rotation = 0.0f;
    uint8_t mask[3] = {0, 0, 0};
};

struct Backend {
    std::string title;
    std::string icon;  // picture name for the window icon, "" for the system's
    std::string error;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    bool shown = false;
    bool fullScreen = false;
    int32_t frameWidth = 0, frameHeight = 0;  // what openWindow asked for
    int32_t heightGiven = -1;  // by displayHeight, last
    WindowRoom room;         // what windowRoom() last found
    bool roomStale = true;   // until the next window event
    int32_t presents = 0;
    FrameSchedule schedule;
    int64_t pacingMicros = 0;  // how long the last present waited for its tick
    DrawState draw;

    bool audioTried = false;
    bool audioOpen = false;
    // Per mixer slot: its latest playback, and that playback's sound, kept
    // alive while it plays even when the game drops its last reference.
    struct Slot {
        uint64_t playback = 0;
        std::shared_ptr<Sound::Native> sound;
    };
    std::vector<Slot> slots;
    uint64_t lastPlayback = 0;

    int32_t wheel = 0;
    WheelSteps wheelSteps;
    TapLatch keyTaps{TapLatch::Reads::Once};            // by SDL scancode
    TapLatch buttonTaps{TapLatch::Reads::WholeFrame};   // by SDL button number
    TouchTaps touchTaps;
    std::deque<int32_t> typed;
    std::deque<KeyPress> presses;
    KeyRepeat arrowRepeat;
    bool quitRequested = false;
    bool focusLost = false;  // or minimised or hidden, since the game last asked
    // Where the game put the pointer, reported until the mouse itself moves:
    // the system's pointer may take a while to arrive there, or not at all.
    std::optional<std::pair<int32_t, int32_t>> placedPointer;

    bool controllersTried = false;
    std::vector<std::pair<SDL_JoystickID, SDL_GameController*>> controllers;
    float stick[2] = {0.0f, 0.0f};  // the left stick's x and y
    detail::PadTranslator pad;

    std::vector<std::function<void()>> endHooks;

    // This frame's drawing and the one on the screen: an equal frame is not
    // rendered again. QUILTO_DRAW_EVERY_FRAME=1 draws every frame at once,
    // unsnapped, as a reference for the pixels.
    DrawList frame;
    DrawList onScreen;
    StableLayer layer;
    int32_t redrawsOwed = 0;  // presents that render whatever their list holds
    bool drawEveryFrame = false;
    bool keptAFrame = false;  // reported once under QUILTO_TIMING=1
    bool patchedAFrame = false;  // likewise
};

Backend& backend();

// SDL's video part, started on first need; false when it cannot start.
bool ensureVideo();
// From the start of the video part on: a lost display connection ends the
// program through endProgramWithoutDisplay, a hang-up signal becomes the quit
// request (DisplayWatch.cpp).
void watchDisplay();
bool takeHangUp();  // a hang-up came since the last call
// SDL_mixer's functions, bound at the first sound (MixerLibrary.cpp): from
// the library opened then on a desktop, linked in for a page. False when
// there is none; the game then plays silently.
struct Mixer;
bool loadMixer(Mixer& mixer);
const char* mixerLibraryName();  // the desktop's file name of the library
// Runs the end hooks, closes the audio and ends the process with `status`
// without a word to the display, whose connection is gone (SdlSystem.cpp).
[[noreturn]] void endProgramWithoutDisplay(int status);
// Gives the open window the icon picture, if one was named (SdlWindowIcon.cpp).
void applyWindowIcon();
// The window, frame included, centred in its display's usable area (SdlWindowRoom.cpp).
void placeWindow();
// Where the frame lies in the window: the whole window, or centred in full screen.
SDL_Rect frameArea();
// The renderer's viewport on the frame area, the black around it cleared.
void prepareFrameArea();
// Drains SDL's queue into the backend's input state.
void processEvents();
// A finger's event from the queue, for the turns of touch taps.
void noteFinger(const SDL_TouchFingerEvent& finger);
// Game controllers (SdlPad.cpp): started once; an event of theirs taken
// from the queue (false for any other event); their input of this pass
// joined to the keyboard's and the mouse's.
void startControllers();
bool notePadEvent(const SDL_Event& event);
void takePadInput();
// The key press of a key-down event, or none for a key the game has no code for.
std::optional<KeyPress> keyPressOf(const SDL_KeyboardEvent& event);
void placePointerAt(int32_t x, int32_t y);
// The frame has been presented: quick presses seen during it are let go.
void endInputFrame();
// A window event from the queue: one that may have lost the window's pixels
// makes the next presents render.
void noteWindowEvent(uint8_t event);
// The bytes of a built-in or plain file; `storage` keeps a file's bytes alive.
std::optional<std::span<const uint8_t>> assetBytes(std::string_view name, std::vector<uint8_t>& storage);
// QUILTO_TIMING=1: one line on stderr with the monotonic clock, for the
// start-up benchmark; in a page a mark in its performance timeline.
void timingMark(const char* event);
// Closes the mixer (SdlAudio.cpp).
void closeAudio();

// ---- what a desktop (platform/sdl/desktop/) and a web page (platform/sdl/web/) do apart

// The SDL render driver: OpenGL on a desktop, WebGL (SDL's opengles2) in a page.
const char* renderDriver();
// Waits until `dueMicros` on the steady clock; a page gives the browser its
// turn meanwhile, or it would never draw nor pass on input.
void sleepUntilMicros(int64_t dueMicros);
// The height the game sizes its frame by: the display's, or in a page the
// viewport's (the screen's in full screen), in device pixels.
int32_t screenHeight();
// Whether the window must fit the display's usable area (windowRoom): a
// desktop's must; a page's canvas follows the viewport and is scaled to fit.
bool roomOfDisplay();
// Whether screenHeight now differs from `given`; a desktop's display is read
// only when the game asks, a page's viewport is followed.
bool screenHeightChanged(int32_t given);
// Desktop full screen for the window, or back; false (with SDL's error) when
// refused. A page asks the browser, with the canvas the screen's size.
bool switchFullScreen(SDL_Window* window, bool on);
// How pictures decode: on workers where there are threads, else at first use.
std::launch pictureDecoding();
// How many threads may decode one long sound at once.
unsigned decodingThreads();
// Ends the process after the end hooks ran; a page cannot end, it starts over.
[[noreturn]] void leaveProcess();

}  // namespace plat::sdl

struct plat::Picture::Native {
    std::future<SDL_Surface*> decoding;  // on a worker, started by loadPicture
    SDL_Surface* surface = nullptr;      // decoded, until a renderer exists
    SDL_Texture* texture = nullptr;
    // A picture cut into frames has one texture per frame instead: filtered
    // at a scale that is not whole, a frame of a shared texture would take
    // in a line of its neighbour's along its edge.
    std::vector<SDL_Texture*> frames;
    bool opaque = false;  // every pixel's alpha is 255: blending changes nothing
    // The whole picture drawn once at scale (scaledX, scaledY), to be copied
    // pixel for pixel instead of filtered again every frame.
    SDL_Texture* scaled = nullptr;
    float scaledX = 0.0f, scaledY = 0.0f;
    float seenX = 0.0f, seenY = 0.0f;  // the scale it was last drawn at directly
    Native() = default;
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native();
};

struct plat::Sound::Native {
    Mix_Chunk* chunk = nullptr;  // null when no audio device could be opened
    std::vector<int16_t> samples;  // the chunk's samples, in the mixer's format
    Native() = default;
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native();
};
