// SDL_mixer opened at the first sound rather than linked: loading it and the
// codec libraries it needs took milliseconds before the first frame.
#include "platform/sdl/SdlMixer.h"
#include "platform/sdl/SdlState.h"

namespace plat::sdl {

namespace {

template <typename Function>
bool bind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

}  // namespace

// Kept loaded to the end: chunks may be freed as late as the game's globals.
bool loadMixer(Mixer& mixer) {
    void* library = SDL_LoadObject(mixerLibraryName());
    if (library == nullptr) return false;
    Mixer m;
    const bool bound = bind(library, "Mix_OpenAudio", m.openAudio) &&
                       bind(library, "Mix_CloseAudio", m.closeAudio) &&
                       bind(library, "Mix_Quit", m.quit) &&
                       bind(library, "Mix_QuerySpec", m.querySpec) &&
                       bind(library, "Mix_AllocateChannels", m.allocateChannels) &&
                       bind(library, "Mix_QuickLoad_RAW", m.quickLoadRaw) &&
                       bind(library, "Mix_LoadWAV_RW", m.loadWavRw) &&
                       bind(library, "Mix_FreeChunk", m.freeChunk) &&
                       bind(library, "Mix_PlayChannelTimed", m.playChannelTimed) &&
                       bind(library, "Mix_Playing", m.playing) &&
                       bind(library, "Mix_HaltChannel", m.haltChannel) &&
                       bind(library, "Mix_Volume", m.volume) &&
                       bind(library, "Mix_Pause", m.pause) &&
                       bind(library, "Mix_Resume", m.resume);
    if (!bound) {
        SDL_UnloadObject(library);
        return false;
    }
    mixer = m;
    return true;
}

}  // namespace plat::sdl
