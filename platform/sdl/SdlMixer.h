// The SDL_mixer functions the backend calls, as loadMixer binds them.
#pragma once

#include <SDL_mixer.h>

namespace plat::sdl {

// Function pointers typed from the library's own declarations; decltype evaluates nothing, so
// naming the functions here creates no link dependency. All start null and must be bound before a
// call.
struct Mixer {
    decltype(&Mix_OpenAudio) openAudio = nullptr;
    decltype(&Mix_CloseAudio) closeAudio = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_QuerySpec) querySpec = nullptr;
    decltype(&Mix_AllocateChannels) allocateChannels = nullptr;
    // The chunk points at the caller's samples without copying them, so that buffer must outlive
    // it.
    decltype(&Mix_QuickLoad_RAW) quickLoadRaw = nullptr;
    decltype(&Mix_LoadWAV_RW) loadWavRw = nullptr;
    decltype(&Mix_FreeChunk) freeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) playChannelTimed = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    // Channel -1 halts all channels.
    decltype(&Mix_HaltChannel) haltChannel = nullptr;
    decltype(&Mix_Volume) volume = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
};

}  // namespace plat::sdl
