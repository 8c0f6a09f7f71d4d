// A page is one program: SDL_mixer is linked in.
#include "platform/sdl/SdlMixer.h"
#include "platform/sdl/SdlState.h"

namespace plat::sdl {

bool loadMixer(Mixer& mixer) {
    mixer = Mixer{.openAudio = Mix_OpenAudio,
                  .closeAudio = Mix_CloseAudio,
                  .quit = Mix_Quit,
                  .querySpec = Mix_QuerySpec,
                  .allocateChannels = Mix_AllocateChannels,
                  .quickLoadRaw = Mix_QuickLoad_RAW,
                  .loadWavRw = Mix_LoadWAV_RW,
                  .freeChunk = Mix_FreeChunk,
                  .playChannelTimed = Mix_PlayChannelTimed,
                  .playing = Mix_Playing,
                  .haltChannel = Mix_HaltChannel,
                  .volume = Mix_Volume,
                  .pause = Mix_Pause,
                  .resume = Mix_Resume};
    return true;
}

}  // namespace plat::sdl
