// Sizes read from encoded files without decoding them: what the headless
// backend needs to behave like the real one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace plat::detail {

struct PictureInfo {
    int32_t width = 0;
    int32_t height = 0;
    bool hasAlpha = false;
};
std::optional<PictureInfo> pictureInfo(std::span<const uint8_t> bytes);  // PNG or JPEG

struct SoundInfo {
    int32_t channels = 0;
    int32_t rate = 0;
    int32_t lengthMs = 0;
};
std::optional<SoundInfo> oggVorbisInfo(std::span<const uint8_t> bytes);

}  // namespace plat::detail
