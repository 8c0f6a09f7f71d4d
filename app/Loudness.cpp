/*
 * Starts music and effects and scales them by the player's percentages; effects stay silent unless
 * SoundOn is 1.
 */
#include "app/Loudness.h"

#include "app/Globals.h"

float VolumeFactor(uint8_t percent) { return static_cast<float>(percent) / 100.0f; }

plat::Channel PlayEffect(const plat::SoundRef& sound, float level) {
    if (SoundOn != 1) return {};
    const plat::Channel channel = plat::startSound(sound);
    const float volume = level * VolumeFactor(SoundsVolume);
    // 100 / 100.0f is exactly 1, so the comparison holds at full volume with the default level.
    if (volume != 1.0f) plat::setPlaybackVolume(channel, volume);
    return channel;
}

// Above 1.0 from nine pieces on: passed on as it is.
void PlayFanfare() { PlayEffect(StarShowerSound, 0.3f + static_cast<float>(BrickTotalCount - 3) / 7.0f); }

void StartMusic() {
    MusicChannel = plat::startSound(MusicSound);
    if (MusicVolume != 100) ApplyMusicVolume();
}

void ApplyMusicVolume() { plat::setPlaybackVolume(MusicChannel, VolumeFactor(MusicVolume)); }
