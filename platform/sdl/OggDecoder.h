// Whole-file Ogg Vorbis decoding to 16-bit interleaved PCM. A long sound is
// cut into stretches decoded side by side, each from its own seek point, so
// the three-minute music decodes in a fraction of the time one thread needs;
// the samples are the same as one pass would give.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace plat::sdl {

struct Pcm {
    int32_t channels = 0;
    int32_t rate = 0;
    std::vector<int16_t> samples;  // interleaved, native byte order
};

// Null when the bytes are no single-stream Ogg Vorbis file.
std::optional<Pcm> decodeOggVorbis(std::span<const uint8_t> bytes);

}  // namespace plat::sdl
