// Sizes read from encoded files without decoding them: what the headless
// backend needs to behave like the real one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/platform.h"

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

// A picture or sound with its sizes filled in from the header; the backend
// adds its native part. Frame sizes 0 take the whole picture, a frame count
// 0 every whole cell of the grid.
std::shared_ptr<Picture> describePicture(std::string_view name, const PictureInfo& info,
                                         int32_t frameWidth, int32_t frameHeight, int32_t frameCount);
// The version of the built-in picture `name` that the set in force holds,
// with its detail over `plain`; nullopt at set 1 or when there is none.
struct DetailedVersion {
    std::span<const uint8_t> bytes;
    int32_t detail = 1;
};
std::optional<DetailedVersion> detailedVersion(std::string_view name, const PictureInfo& plain);
void resetPictureSet();
// The bytes of a built-in or plain file; `storage` keeps a plain file's bytes.
std::optional<std::span<const uint8_t>> assetBytes(std::string_view name, std::vector<uint8_t>& storage);
// What loading picture `name` takes: the sizes of its plain file and the
// bytes to decode (the detailed version's where the set in force has one),
// with their detail. A built-in picture whose sizes are known without its
// bytes is not read at all when its detailed version serves.
struct PictureSource {
    PictureInfo info;
    std::span<const uint8_t> pixels;
    int32_t detail = 1;
};
std::optional<PictureSource> pictureSource(std::string_view name, std::vector<uint8_t>& storage);
std::shared_ptr<Sound> describeSound(std::string_view name, const SoundInfo& info);

}  // namespace plat::detail
