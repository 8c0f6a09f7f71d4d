/*
 * Draws the records' script and words from two sheets kept in function-local pictures, and writes
 * times as text for them. Each drawing call first makes sure the sheets fit the language and
 * picture set in force, and draws nothing if its sheet is missing. It sets its own zoom and puts
 * GlobalScale back afterwards.
 */
#include "app/RecordsDrawing.h"

#include "app/Edition.h"
#include "app/Globals.h"

#include <algorithm>
#include <cstdio>

namespace {

// A character's place here is its frame in the sheet: '0' is 0, ':' is 10, 'A' is 14. The order
// must match the picture.
constexpr std::string_view Glyphs = "0123456789:.-/ABCDEFGHJKMNPQRSTVWXYZ";

plat::PictureRef& glyphs() {
    static plat::PictureRef picture;
    return picture;
}

plat::PictureRef& words() {
    static plat::PictureRef picture;
    return picture;
}

// Loaded on first use, and again after a change of picture set or language.
void ensureLoaded() {
    static int32_t set = 0;
    static std::string language;
    // A sheet that failed to load stays empty, so loading is tried again at the next drawing call.
    if (glyphs() && words() && set == PictureSetInForce && language == GameLanguage.code) return;
    set = PictureSetInForce;
    language = GameLanguage.code;
    LoadRecordsPictures();
}

}  // namespace

void LoadRecordsPictures() {
    glyphs() = plat::loadPicture("incbin::Images/RecordsGlyphs.png", static_cast<int32_t>(GlyphWidth),
                                 static_cast<int32_t>(GlyphHeight));
    words() = plat::loadPicture(CurrentEdition().recordsWords, static_cast<int32_t>(WordWidth),
                                static_cast<int32_t>(WordHeight));
}

void DrawGlyphs(std::string_view text, float x, float y, float size) {
    ensureLoaded();
    if (!glyphs()) return;
    const float s = GlobalScale * size;
    plat::useZoom(s, s);
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t frame = Glyphs.find(text[i]);
        if (frame == std::string_view::npos) continue;
        plat::drawPicture(*glyphs(), (x + static_cast<float>(i) * GlyphAdvance * size) * GlobalScale, y * GlobalScale,
                          static_cast<int32_t>(frame));
    }
    plat::useZoom(GlobalScale, GlobalScale);
}

float GlyphsWidth(std::string_view text) {
    // The last glyph takes its full frame: two glyphs are 17 + 32 = 49 wide.
    return text.empty() ? 0.0f : static_cast<float>(text.size() - 1) * GlyphAdvance + GlyphWidth;
}

void DrawWord(RecordsWord word, float x, float y, float size) {
    ensureLoaded();
    if (!words()) return;
    const float s = GlobalScale * size;
    plat::useZoom(s, s);
    plat::drawPicture(*words(), x * GlobalScale, y * GlobalScale, static_cast<int32_t>(word));
    plat::useZoom(GlobalScale, GlobalScale);
}

std::string TimeText(int32_t ms) {
    // Cuts instead of rounding, so 65390 ms is 653 tenths and reads "1:05.3". Negative times read
    // as zero.
    const int32_t tenths = std::max(0, ms) / 100;
    const int32_t seconds = tenths / 10;
    char text[24];
    if (seconds >= 3600) {
        std::snprintf(text, sizeof text, "%d:%02d:%02d", static_cast<int>(seconds / 3600),
                      static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    } else {
        std::snprintf(text, sizeof text, "%d:%02d.%d", static_cast<int>(seconds / 60), static_cast<int>(seconds % 60),
                      static_cast<int>(tenths % 10));
    }
    return text;
}
