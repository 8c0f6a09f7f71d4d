// Sounds on SDL_mixer. Audio is started on its own, apart from video, so a
// machine without an audio device plays silently and everything else works:
// sounds still load (with their sizes read from the Ogg header) and every
// play returns a Channel that never plays.
//
// Volume: setPlaybackVolume passes round(volume * 128) to Mix_Volume; values
// above 1.0 are passed on and the mixer clamps them at 128 (full volume).
// Negative values count as 0 (Mix_Volume reads -1 as "only ask").
//
// SDL_mixer is bound at the first sound (loadMixer); when it cannot be had
// the game plays silently, as without a device.
#include "platform/sdl/SdlState.h"

#include "platform/common/MediaInfo.h"
#include "platform/sdl/OggDecoder.h"
#include "platform/sdl/SdlMixer.h"

#include <algorithm>
#include <cmath>

namespace plat {

namespace sdl {
namespace {

// Filled by loadMixer; every call goes through it only once that succeeded.
Mixer mix;

}  // namespace
}  // namespace sdl

Sound::Native::~Native() {
    // Also after tear-down: SDL_Quit closes the device but frees no chunk.
    if (chunk == nullptr) return;
    sdl::mix.freeChunk(chunk);  // halts the slots still playing it
}

namespace sdl {

namespace {

constexpr int InitialSlots = 32;

bool ensureAudio() {
    auto& b = backend();
    if (b.audioTried) return b.audioOpen;
    b.audioTried = true;
    if (!loadMixer(mix)) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (mix.openAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    b.slots.resize(static_cast<size_t>(mix.allocateChannels(InitialSlots)));
    b.audioOpen = true;
    return true;
}

// A slot that plays nothing now; more slots when every one is busy.
int freeSlot() {
    auto& b = backend();
    const int count = static_cast<int>(b.slots.size());
    for (int slot = 0; slot < count; ++slot) {
        if (mix.playing(slot) == 0) return slot;
    }
    const int grown = mix.allocateChannels(count * 2);
    if (grown <= count) return -1;
    b.slots.resize(static_cast<size_t>(grown));
    return count;
}

// The slot of a playback that is still the slot's current one, or -1.
int slotOf(Channel channel) {
    const auto& b = backend();
    if (!b.audioOpen || channel.slot < 0 || channel.slot >= static_cast<int32_t>(b.slots.size())) return -1;
    if (channel.playback == 0 || b.slots[static_cast<size_t>(channel.slot)].playback != channel.playback) return -1;
    return channel.slot;
}

// The decoded samples in the format the mixer was opened with (always
// 16-bit: Mix_OpenAudio lets SDL convert formats, only the rate may differ).
bool convertForMixer(Pcm&& pcm, std::vector<int16_t>& out) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (mix.querySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS) return false;
    if (rate == pcm.rate && channels == pcm.channels) {
        out = std::move(pcm.samples);
        return true;
    }
    SDL_AudioStream* stream = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(pcm.channels), pcm.rate, format,
                                                 static_cast<Uint8>(channels), rate);
    if (stream == nullptr) return false;
    const auto bytes = static_cast<int>(pcm.samples.size() * sizeof(int16_t));
    const bool put = SDL_AudioStreamPut(stream, pcm.samples.data(), bytes) == 0 && SDL_AudioStreamFlush(stream) == 0;
    out.resize(put ? static_cast<size_t>(SDL_AudioStreamAvailable(stream)) / sizeof(int16_t) : 0);
    const int got = put ? SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size() * sizeof(int16_t))) : -1;
    SDL_FreeAudioStream(stream);
    if (got < 0) return false;
    out.resize(static_cast<size_t>(got) / sizeof(int16_t));
    return true;
}

void decodeInto(Sound::Native& native, std::span<const uint8_t> bytes) {
    // Our own decoder is parallel; SDL_mixer's serves whatever it declines.
    if (auto pcm = decodeOggVorbis(bytes); pcm && convertForMixer(std::move(*pcm), native.samples)) {
        native.chunk = mix.quickLoadRaw(reinterpret_cast<Uint8*>(native.samples.data()),
                                         static_cast<Uint32>(native.samples.size() * sizeof(int16_t)));
        if (native.chunk != nullptr) return;
    }
    native.samples.clear();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    native.chunk = mix.loadWavRw(stream, 1);
}

}  // namespace

void closeAudio() {
    auto& b = backend();
    if (!b.audioOpen) return;
    mix.haltChannel(-1);
    b.slots.clear();
    mix.closeAudio();
    mix.quit();
    b.audioOpen = false;
}

}  // namespace sdl

SoundRef decodeSound(std::string_view name) {
    std::vector<uint8_t> storage;
    const auto bytes = sdl::assetBytes(name, storage);
    if (!bytes) return nullptr;
    const auto info = detail::oggVorbisInfo(*bytes);
    if (!info) return nullptr;
    auto sound = detail::describeSound(name, *info);
    sound->native = std::make_shared<Sound::Native>();
    if (sdl::ensureAudio()) sdl::decodeInto(*sound->native, *bytes);
    return sound;
}

Channel startSound(const SoundRef& sound) {
    auto& b = sdl::backend();
    if (!sound || !sound->native || sound->native->chunk == nullptr || !b.audioOpen) return {};
    const int slot = sdl::freeSlot();
    if (slot < 0) return {};
    sdl::mix.volume(slot, MIX_MAX_VOLUME);  // a slot keeps the volume of its last playback
    if (sdl::mix.playChannelTimed(slot, sound->native->chunk, 0, -1) != slot) return {};
    b.slots[static_cast<size_t>(slot)] = {++b.lastPlayback, sound->native};
    return {slot, b.lastPlayback};
}

bool stillPlaying(Channel channel) {
    const int slot = sdl::slotOf(channel);
    return slot >= 0 && sdl::mix.playing(slot) != 0;
}

void stopPlayback(Channel channel) {
    const int slot = sdl::slotOf(channel);
    if (slot >= 0 && sdl::mix.playing(slot) != 0) sdl::mix.haltChannel(slot);
}

void setPlaybackVolume(Channel channel, float volume) {
    const int slot = sdl::slotOf(channel);
    if (slot < 0 || sdl::mix.playing(slot) == 0) return;
    // Bounded only so the conversion stays defined; the mixer clamps at 128 anyway.
    const float level = std::clamp(volume, 0.0f, 1.0e6f) * MIX_MAX_VOLUME;
    sdl::mix.volume(slot, static_cast<int>(std::lround(level)));
}

// A paused slot still counts as playing to Mix_Playing, so it is neither
// restarted by the game nor handed to another sound meanwhile.
void holdPlayback(Channel channel) {
    const int slot = sdl::slotOf(channel);
    if (slot >= 0 && sdl::mix.playing(slot) != 0) sdl::mix.pause(slot);
}

void resumePlayback(Channel channel) {
    const int slot = sdl::slotOf(channel);
    if (slot >= 0 && sdl::mix.playing(slot) != 0) sdl::mix.resume(slot);
}

}  // namespace plat
