// A compiled message catalogue: the .mo file msgfmt makes from a language's
// po/<code>.po, built into the program so that the game speaks the player's
// language whether or not the system has that locale installed.
#pragma once

#include "app/TObject.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

class Catalogue : public TObject {
public:
    // Reads the catalogue in place (the bytes must outlive it); null when the
    // bytes are not a well-formed .mo file.
    static std::shared_ptr<const Catalogue> build(std::span<const uint8_t> mo);

    // The translation of text in context, or text itself when the catalogue
    // has none. Of a plural entry, the first form.
    std::string_view find(std::string_view context, std::string_view text) const;

private:
    std::span<const uint8_t> bytes_;
    bool swapped_ = false;  // written on a machine of the other byte order
    uint32_t count_ = 0;
    uint32_t originals_ = 0;
    uint32_t translations_ = 0;

    uint32_t word(uint32_t offset) const;
    std::string_view entry(uint32_t table, uint32_t index) const;
};
