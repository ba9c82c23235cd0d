#pragma once

#include <string_view>
#include <vector>

#include "platform/math/vec.h"
#include "platform/render/font_atlas.h"

namespace sg {

enum class TextAlignH { kLeft, kCenter, kRight };
enum class TextAlignV { kTop, kMiddle, kBottom };

struct TextStyle {
  float fontSize = 24;  // pixels from the first font's descent to its ascent
  TextAlignH alignH = TextAlignH::kLeft;
  TextAlignV alignV = TextAlignV::kTop;
  float lineSpacing = 1;  // multiple of the font's line height
  bool wrap = true;       // break lines at the box width (never when the width is 0 or less)
  // Best fit picks the largest whole size in [minFontSize, maxFontSize] at which the text fits
  // the box; when none fits it uses minFontSize. fontSize is ignored then.
  bool bestFit = false;
  float minFontSize = 10, maxFontSize = 40;
};

struct PlacedGlyph {
  char32_t codepoint = 0;
  FontGlyphRef glyph;
  Vec2 pen;  // baseline origin, relative to the box's bottom-left corner, y up
  int line = 0;
};

struct TextLine {
  int firstGlyph = 0, glyphCount = 0;
  float width = 0;     // without trailing spaces
  float baseline = 0;  // y of the baseline relative to the box's bottom-left corner
};

// Text placed in a box, in pixels with the box's bottom-left corner as origin and y up. Lines
// that do not fit stick out of the box on the side its alignment allows; nothing is cut.
struct TextLayout {
  float fontSize = 0;  // the size used: best fit may have chosen it
  Vec2 boxSize;
  Vec2 contentSize;                 // widest line, and first ascent to last descent
  bool fits = true;                 // content within the box
  std::vector<PlacedGlyph> glyphs;  // every code point but line breaks, spaces included
  std::vector<TextLine> lines;
};

// Lays out UTF-8 text. Lines break at '\n', and with wrap on at spaces, between Chinese and
// Japanese characters, or inside a word that alone is wider than the box.
TextLayout LayoutText(const FontAtlas& fonts, std::string_view utf8, const TextStyle& style,
                      Vec2 boxSize);

// Size of unwrapped text at a font size: the widest line, and the height of all lines.
Vec2 MeasureText(const FontAtlas& fonts, std::string_view utf8, float fontSize,
                 float lineSpacing = 1);

}  // namespace sg
