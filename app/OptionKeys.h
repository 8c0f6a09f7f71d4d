// The player's options as settings.conf spells them, one "key=value" line
// each: marks=0|1, colours=game|colour-blind, calm=0|1, music_volume and
// sounds_volume 0…100, motion=full|reduced, language=system|<code>.
#pragma once

#include "app/Language.h"
#include "app/SettingsLines.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The globals from the lines. A missing or damaged value gives the option's
// default; a volume between the steps goes to the nearest step. Without a
// motion line the desktop's wish decides (plat::desktopWantsLessMotion).
void ReadOptions(const SettingsLines& lines);
// Each option into the lines where it differs from its default or the file
// already names it, so a file of defaults stays as short as it was.
void WriteOptions(SettingsLines& lines);

inline constexpr uint8_t VolumeStep = 10;
// The volume v per cent, read from text: "0" to "100", to the nearest step.
std::optional<uint8_t> VolumeOf(std::string_view text);

// The language LanguageChoice names: the environment's for "system".
Language ChosenLanguage();
