// Every playback at the player's volumes: the music at MusicVolume, each
// effect at SoundsVolume (times its own level). At 100 % no volume is set,
// so the mixer plays exactly as it did before volumes existed.
#pragma once

#include "platform/platform.h"

#include <cstdint>

// The effect on a new channel while the sounds are on; `level` is the
// effect's own loudness (the star shower's rises with the level).
plat::Channel PlayEffect(const plat::SoundRef& sound, float level = 1.0f);
// The celebration's fanfare, louder the more pieces the level has.
void PlayFanfare();
// The music from its start on MusicChannel, at MusicVolume.
void StartMusic();
// MusicVolume for the music playing now.
void ApplyMusicVolume();
// MusicVolume or SoundsVolume per cent as the mixer's factor.
float VolumeFactor(uint8_t percent);
