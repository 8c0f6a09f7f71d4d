/*
 * Answers look-ups straight from the bytes of a compiled catalogue, without copying its strings.
 * build checks the header, both tables and the end of every string once, so that entry and find
 * can read later without bounds checks. Each table is a row of eight-byte pairs, length then
 * offset, and one index joins an original to its translation. find searches by halves, so it
 * relies on the originals being sorted.
 */
#include "app/Catalogue.h"

#include <string>

namespace {

constexpr uint32_t Magic = 0x950412de;
constexpr uint32_t MagicSwapped = 0xde120495;
constexpr size_t HeaderBytes = 28;

// The part of an entry before its first NUL: a plural entry holds its forms
// one after another, separated by NULs.
std::string_view firstForm(std::string_view entry) { return entry.substr(0, entry.find('\0')); }

}  // namespace

uint32_t Catalogue::word(uint32_t offset) const {
    uint32_t value = 0;
    // Takes the lowest byte first whatever the host: de 12 04 95 gives 0x950412de. A file of the
    // other order starts 95 04 12 de, reads as 0xde120495 and has its later words reversed.
    for (int i = 3; i >= 0; --i) value = value << 8 | bytes_[offset + static_cast<uint32_t>(i)];
    if (swapped_) value = __builtin_bswap32(value);
    return value;
}

std::string_view Catalogue::entry(uint32_t table, uint32_t index) const {
    const uint32_t length = word(table + index * 8);
    const uint32_t offset = word(table + index * 8 + 4);
    return {reinterpret_cast<const char*>(bytes_.data()) + offset, length};
}

std::shared_ptr<const Catalogue> Catalogue::build(std::span<const uint8_t> mo) {
    if (mo.size() < HeaderBytes || mo.size() > UINT32_MAX) return nullptr;
    auto catalogue = std::make_shared<Catalogue>();
    catalogue->bytes_ = mo;
    const uint32_t magic = catalogue->word(0);
    if (magic != Magic && magic != MagicSwapped) return nullptr;
    catalogue->swapped_ = magic == MagicSwapped;
    if (catalogue->word(4) >> 16 > 1) return nullptr;  // a major revision we do not know
    catalogue->count_ = catalogue->word(8);
    catalogue->originals_ = catalogue->word(12);
    catalogue->translations_ = catalogue->word(16);
    // In 64 bits, since a huge count times 8 would wrap in 32 and pass the bounds test below.
    const uint64_t tableBytes = uint64_t{catalogue->count_} * 8;
    for (const uint32_t table : {catalogue->originals_, catalogue->translations_}) {
        if (table % 4 != 0 || table + tableBytes > mo.size()) return nullptr;
        for (uint32_t i = 0; i < catalogue->count_; ++i) {
            const uint64_t length = catalogue->word(table + i * 8);
            const uint64_t offset = catalogue->word(table + i * 8 + 4);
            // Every string ends in a NUL inside the file.
            if (offset + length >= mo.size() || mo[offset + length] != 0) return nullptr;
        }
    }
    return catalogue;
}

std::string_view Catalogue::find(std::string_view context, std::string_view text) const {
    std::string key;
    if (!context.empty()) key.append(context).push_back('\x04');
    key.append(text);
    // msgfmt sorts the originals bytewise, as strcmp does.
    uint32_t low = 0;
    uint32_t high = count_;
    while (low < high) {
        const uint32_t middle = low + (high - low) / 2;
        const std::string_view original = firstForm(entry(originals_, middle));
        const int order = original.compare(key);
        if (order == 0) return firstForm(entry(translations_, middle));
        if (order < 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    // This view is the caller's own text, while a hit points into the catalogue's bytes, so the
    // result lives only as long as whichever it came from.
    return text;
}
