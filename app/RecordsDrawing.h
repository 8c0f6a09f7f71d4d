// Times, counts and codes in the glowing script of the records, and the
// records' words, drawn from two picture sheets (RecordsGlyphs.png, shared by
// every language, and the edition's RecordsWords). Positions are at scale 1;
// the current GlobalScale applies.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The frames of the words sheet, in its order.
enum class RecordsWord : int32_t { NewBest, Records, BestTime, Solved, LastTimes, TodaysPuzzle, LastPuzzle, PlayIt, CopyCode };

inline constexpr float GlyphWidth = 32.0f;   // one glyph's frame at scale 1
inline constexpr float GlyphHeight = 48.0f;
inline constexpr float GlyphAdvance = 17.0f; // glyphs stand closer than their frames, glow overlapping
inline constexpr float WordWidth = 300.0f;
inline constexpr float WordHeight = 44.0f;

// Loads both sheets for the language and the picture set in force; the
// drawing below does so itself on first use and after either changed.
void LoadRecordsPictures();
// The text's glyphs from (x, y), the top-left of the first frame, each at
// `size` times the scale; a character without a glyph leaves its place empty.
void DrawGlyphs(std::string_view text, float x, float y, float size = 1.0f);
// The width the glyphs of text take at size 1.
float GlyphsWidth(std::string_view text);
void DrawWord(RecordsWord word, float x, float y, float size = 1.0f);

// "1:05.3" for 65 300 ms; from an hour on "1:02:03".
std::string TimeText(int32_t ms);
