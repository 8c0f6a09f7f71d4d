/*
 * Reads the sizes of pictures and sounds from their headers, and chooses which bytes a picture is
 * decoded from. pictureSource leads the way: it settles the plain picture's sizes, tries the
 * detailed version of the set in force, and reads the plain bytes only if it still needs them. The
 * describe functions turn such sizes into Picture and Sound objects.
 */
#include "platform/common/MediaInfo.h"

#include "platform/common/BuiltinFallback.h"

#include <algorithm>
#include <string>
#include <cstring>

namespace plat::detail {
namespace {

uint32_t bigEndian32(const uint8_t* p) {
    // Each byte is widened before the shift, because a plain uint8_t becomes a signed int and a
    // high top byte would not fit there.
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
}
uint32_t littleEndian32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
uint64_t littleEndian64(const uint8_t* p) {
    return uint64_t{littleEndian32(p)} | (uint64_t{littleEndian32(p + 4)} << 32);
}

std::optional<PictureInfo> pngInfo(std::span<const uint8_t> b) {
    static constexpr uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // 29 bytes cover the signature (8), the chunk length and type (4 each) and the 13 bytes of
    // IHDR data, so the reads below stay inside the file.
    if (b.size() < 29 || std::memcmp(b.data(), signature, 8) != 0) return std::nullopt;
    if (std::memcmp(b.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    PictureInfo info;
    info.width = static_cast<int32_t>(bigEndian32(b.data() + 16));
    info.height = static_cast<int32_t>(bigEndian32(b.data() + 20));
    const uint8_t colourType = b[25];
    // Colour types 4 and 6 are grey and true colour with an alpha channel.
    info.hasAlpha = colourType == 4 || colourType == 6;
    return info;
}

std::optional<PictureInfo> jpegInfo(std::span<const uint8_t> b) {
    if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return std::nullopt;
    size_t i = 2;
    while (i + 9 < b.size()) {
        if (b[i] != 0xFF) return std::nullopt;
        const uint8_t marker = b[i + 1];
        if (marker == 0xFF) {
            ++i;
            continue;
        }
        const size_t length = (size_t{b[i + 2]} << 8) | b[i + 3];
        // Markers C0 to CF start a frame, except C4 (Huffman tables), C8 (reserved) and CC
        // (arithmetic coding), whose segments hold no picture size.
        const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                                  marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            PictureInfo info;
            info.height = (int32_t{b[i + 5]} << 8) | b[i + 6];
            info.width = (int32_t{b[i + 7]} << 8) | b[i + 8];
            return info;
        }
        // The length counts its own two bytes but not the marker's: a segment at 2 with length 16
        // is followed by one at 20.
        i += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

std::optional<PictureInfo> pictureInfo(std::span<const uint8_t> bytes) {
    if (auto png = pngInfo(bytes)) return png;
    return jpegInfo(bytes);
}

std::optional<SoundInfo> oggVorbisInfo(std::span<const uint8_t> b) {
    // First page: the identification packet "\x01vorbis", version, channels, rate.
    if (b.size() < 58 || std::memcmp(b.data(), "OggS", 4) != 0) return std::nullopt;
    const size_t segments = b[26];
    // The page header is 27 bytes plus one for each segment. With one segment the packet starts at
    // 28, the channel count is at 39 and the rate at 40.
    const size_t packet = 27 + segments;
    if (packet + 16 > b.size() || std::memcmp(b.data() + packet, "\x01vorbis", 7) != 0)
        return std::nullopt;
    SoundInfo info;
    info.channels = b[packet + 11];
    info.rate = static_cast<int32_t>(littleEndian32(b.data() + packet + 12));
    if (info.rate <= 0) return std::nullopt;
    // The last page's granule position is the stream's length in samples.
    for (size_t i = b.size() - 27;; --i) {
        // Searching backwards meets the last page first, starting where a whole 27-byte page
        // header still fits. The index is unsigned, so 0 has to end the loop before the decrement.
        if (std::memcmp(b.data() + i, "OggS", 4) == 0) {
            const uint64_t samples = littleEndian64(b.data() + i + 6);
            // Multiplying first, in 64 bits, keeps the milliseconds: 22050 samples at 44100 Hz
            // give 500.
            info.lengthMs = static_cast<int32_t>(samples * 1000 / static_cast<uint64_t>(info.rate));
            break;
        }
        if (i == 0) break;
    }
    return info;
}

std::shared_ptr<Picture> describePicture(std::string_view name, const PictureInfo& info,
                                         int32_t frameWidth, int32_t frameHeight, int32_t frameCount) {
    auto picture = std::make_shared<Picture>();
    picture->name = std::string(name);
    picture->width = info.width;
    picture->height = info.height;
    picture->frameWidth = frameWidth > 0 ? frameWidth : info.width;
    picture->frameHeight = frameHeight > 0 ? frameHeight : info.height;
    // Only whole cells count: a 100 by 64 picture with 32 by 32 frames has 3 * 2 = 6, and a larger
    // requested count is cut to that. Without frame sizes the picture's own become the divisors,
    // so they must not be 0.
    const int32_t cells = (info.width / picture->frameWidth) * (info.height / picture->frameHeight);
    picture->frameCount = frameCount > 0 ? std::min(frameCount, cells) : cells;
    return picture;
}

std::shared_ptr<Sound> describeSound(std::string_view name, const SoundInfo& info) {
    auto sound = std::make_shared<Sound>();
    sound->name = std::string(name);
    sound->channels = info.channels;
    sound->rate = info.rate;
    sound->lengthMs = info.lengthMs;
    return sound;
}

}  // namespace plat::detail

namespace plat {
namespace {
int32_t pictureSet = 1;
}  // namespace

// Pictures already loaded keep their bytes; the set is consulted only when a picture source is
// looked up.
void usePictureSet(int32_t set) { pictureSet = std::max(1, set); }

namespace detail {

void resetPictureSet() { pictureSet = 1; }

std::optional<DetailedVersion> detailedVersion(std::string_view name, const PictureInfo& plain) {
    if (pictureSet == 1 || !name.starts_with(BuiltinPrefix) || plain.width <= 0 || plain.height <= 0) return std::nullopt;
    const std::string detailed = std::string(BuiltinPrefix) + std::to_string(pictureSet) + "x/" +
                                 std::string(name.substr(BuiltinPrefix.size()));
    const auto bytes = builtinFile(detailed);
    if (!bytes) return std::nullopt;
    const auto info = pictureInfo(*bytes);
    // Both sides must be the same whole multiple of the plain ones. For a plain 100 by 50, a 200
    // by 100 version has detail 2, while 200 by 150 is refused because its factors are 2 and 3.
    if (!info || info->width % plain.width != 0 || info->height % plain.height != 0) return std::nullopt;
    const int32_t detail = info->width / plain.width;
    if (detail < 1 || info->height / plain.height != detail) return std::nullopt;
    return DetailedVersion{*bytes, detail};
}

std::optional<std::span<const uint8_t>> assetBytes(std::string_view name, std::vector<uint8_t>& storage) {
    if (auto bytes = builtinFile(name)) return bytes;
    if (name.starts_with(BuiltinPrefix)) return std::nullopt;
    auto file = readFile(std::string(name));
    if (!file) return std::nullopt;
    // The returned span points into storage, so the caller must keep storage alive and unchanged
    // while using it. Built-in bytes leave storage untouched.
    storage = std::move(*file);
    return std::span<const uint8_t>(storage);
}

std::optional<PictureSource> pictureSource(std::string_view name, std::vector<uint8_t>& storage) {
    std::optional<std::span<const uint8_t>> bytes;
    // When the sizes are known this way, bytes stays empty until the detailed version has been
    // ruled out, which spares fetching the plain file.
    auto info = builtinPictureSizes(name);
    if (!info) {
        bytes = assetBytes(name, storage);
        if (!bytes || bytes->empty()) return std::nullopt;
        info = pictureInfo(*bytes);
    }
    if (!info || info->width <= 0 || info->height <= 0) return std::nullopt;
    // The sizes stay those of the plain picture even though the pixels are larger; detail tells
    // the two apart.
    if (const auto detailed = detailedVersion(name, *info)) return PictureSource{*info, detailed->bytes, detailed->detail};
    if (!bytes) bytes = assetBytes(name, storage);
    if (!bytes || bytes->empty()) return std::nullopt;
    return PictureSource{*info, *bytes, 1};
}

}  // namespace detail
}  // namespace plat
