/*
 * Decodes a complete Ogg Vorbis file held in memory by splitting its frames among several threads.
 * A first decoder checks the format and gives the length, from which the output is sized once.
 * Each thread then opens its own decoder over the same read-only bytes, seeks to its stretch and
 * writes straight into its part of the shared sample buffer. The calling thread decodes the
 * opening stretch itself, joins the others, and returns nothing if any stretch failed.
 */
#include "platform/sdl/OggDecoder.h"

#include "platform/sdl/SdlState.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <thread>

namespace plat::sdl {

namespace {

constexpr int64_t MinStretchSeconds = 1;
constexpr unsigned MaxStretches = 16;

struct MemoryStream {
    std::span<const uint8_t> bytes;
    size_t position = 0;
};

size_t readStream(void* into, size_t size, size_t count, void* source) {
    auto& s = *static_cast<MemoryStream*>(source);
    const size_t wanted = size * count;
    const size_t n = std::min(wanted, s.bytes.size() - s.position);
    std::memcpy(into, s.bytes.data() + s.position, n);
    s.position += n;
    return size == 0 ? 0 : n / size;
}

int seekStream(void* source, ogg_int64_t offset, int whence) {
    auto& s = *static_cast<MemoryStream*>(source);
    const auto size = static_cast<ogg_int64_t>(s.bytes.size());
    const ogg_int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? static_cast<ogg_int64_t>(s.position) : size;
    const ogg_int64_t target = base + offset;
    // A target equal to size is allowed, as the end is a valid place to stand. Position never
    // passes size, so the subtraction in readStream can't wrap.
    if (target < 0 || target > size) return -1;
    s.position = static_cast<size_t>(target);
    return 0;
}

long tellStream(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->position); }

// One open decoder over the bytes; each stretch has its own.
class Decoder {
public:
    explicit Decoder(std::span<const uint8_t> bytes) : stream_{bytes} {
        // No close callback: the stream only views the caller's bytes.
        const ov_callbacks callbacks{readStream, seekStream, nullptr, tellStream};
        open_ = ov_open_callbacks(&stream_, &file_, nullptr, 0, callbacks) == 0;
    }
    ~Decoder() {
        if (open_) ov_clear(&file_);
    }
    // A copy would clear the same decoder state twice, and file_ keeps a pointer to this object's
    // stream_.
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    bool open() const { return open_; }
    OggVorbis_File& file() { return file_; }

    // Decodes frames [from, to) into out (interleaved); false on a decoding error.
    bool decode(int64_t from, int64_t to, int16_t* out, int32_t channels) {
        if (from > 0 && ov_pcm_seek(&file_, from) != 0) return false;
        int64_t frames = to - from;
        auto* bytes = reinterpret_cast<char*>(out);
        const int frameBytes = 2 * channels;
        while (frames > 0) {
            int section = 0;
            const int ask = static_cast<int>(std::min<int64_t>(frames * frameBytes, 1 << 16));
            const long got = ov_read(&file_, bytes, ask, std::endian::native == std::endian::big ? 1 : 0, 2, 1, &section);
            // OV_HOLE is negative too, so it must be tested before the general error check; a gap
            // in the data doesn't end the decoding.
            if (got == OV_HOLE) continue;
            if (got == 0) return true;  // shorter than its header said: the rest stays silent
            if (got < 0) return false;
            bytes += got;
            frames -= got / frameBytes;
        }
        return true;
    }

private:
    MemoryStream stream_;
    OggVorbis_File file_{};
    bool open_ = false;
};

}  // namespace

std::optional<Pcm> decodeOggVorbis(std::span<const uint8_t> bytes) {
    Decoder first(bytes);
    if (!first.open() || ov_streams(&first.file()) != 1) return std::nullopt;
    const vorbis_info* info = ov_info(&first.file(), -1);
    const int64_t total = ov_pcm_total(&first.file(), -1);
    if (info == nullptr || total < 0 || info->channels < 1 || info->channels > 2) return std::nullopt;

    Pcm pcm;
    pcm.channels = info->channels;
    pcm.rate = static_cast<int32_t>(info->rate);
    // Zero-filled, and not resized again while threads hold pointers into it.
    pcm.samples.resize(static_cast<size_t>(total) * static_cast<size_t>(pcm.channels));

    const unsigned cores = std::max(1u, decodingThreads());
    const int64_t byLength = total / (MinStretchSeconds * pcm.rate);
    // A 2.5-second sound on eight threads gives byLength 2, so two stretches; a sound under a
    // second still gets one.
    const auto stretches = static_cast<unsigned>(std::clamp<int64_t>(byLength, 1, std::min(cores, MaxStretches)));
    // Neighbours share a bound, leaving no gap or overlap: 10 frames in 3 stretches split at 0, 3,
    // 6 and 10.
    const auto bounds = [&](unsigned k) { return total * k / stretches; };
    const auto at = [&](int64_t frame) { return pcm.samples.data() + frame * pcm.channels; };

    // Chars, not bools: vector<bool> packs bits, so threads setting neighbouring flags would race.
    std::vector<char> ok(stretches, 0);
    {
        // std::thread, joined below: the web's C++ library has no jthread.
        std::vector<std::thread> workers;
        for (unsigned k = 1; k < stretches; ++k) {
            workers.emplace_back([&, k] {
                Decoder own(bytes);
                ok[k] = own.open() && own.decode(bounds(k), bounds(k + 1), at(bounds(k)), pcm.channels);
            });
        }
        ok[0] = first.decode(0, bounds(1), at(0), pcm.channels);
        for (auto& worker : workers) worker.join();
    }
    if (std::find(ok.begin(), ok.end(), 0) != ok.end()) return std::nullopt;
    return pcm;
}

}  // namespace plat::sdl
