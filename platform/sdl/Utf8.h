// UTF-8 text (as SDL_TEXTINPUT delivers it) to Unicode code points.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace plat::sdl {

// Appends the code points of `text`. A malformed sequence yields nothing for
// its lead byte and decoding goes on at the next byte.
inline void appendCodePoints(std::string_view text, std::vector<int32_t>& out) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        size_t length = 0;
        int32_t code = 0;
        if (lead < 0x80) { length = 1; code = lead; }
        else if ((lead & 0xE0) == 0xC0) { length = 2; code = lead & 0x1F; }
        else if ((lead & 0xF0) == 0xE0) { length = 3; code = lead & 0x0F; }
        else if ((lead & 0xF8) == 0xF0) { length = 4; code = lead & 0x07; }
        bool valid = length > 0 && i + length <= text.size();
        for (size_t k = 1; valid && k < length; ++k) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (valid) {
            out.push_back(code);
            i += length;
        } else {
            ++i;
        }
    }
}

}  // namespace plat::sdl
