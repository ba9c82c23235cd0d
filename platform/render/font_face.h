#pragma once

#include <memory>
#include <string>
#include <vector>

namespace sg {

// A signed-distance bitmap of one glyph: 0..255, 128 on the outline, larger inside.
struct GlyphSdf {
  int width = 0, height = 0;
  int offsetX = 0, offsetY = 0;  // from the pen position to the bitmap's top-left, y down
  std::vector<unsigned char> pixels;
};

// One TrueType font loaded into memory. Metrics are in font units unless a scale is passed; a
// scale comes from ScaleForPixelHeight. Pure CPU: usable without a graphics context.
class FontFace {
 public:
  // Loads a .ttf file, or the first face of a .ttc collection. Returns null when the file is
  // missing or is not a font.
  static std::unique_ptr<FontFace> Load(const std::string& path);
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& path() const { return path_; }

  // Glyph index of a code point; 0 means the font does not have it.
  int GlyphIndex(char32_t codepoint) const;
  // Scale that maps the font's ascent-to-descent height to `pixels`.
  float ScaleForPixelHeight(float pixels) const;
  int ascent() const { return ascent_; }
  int descent() const { return descent_; }  // negative: below the baseline
  int lineGap() const { return lineGap_; }
  int AdvanceWidth(int glyph) const;
  int Kerning(int leftGlyph, int rightGlyph) const;
  // Distance field of a glyph at `scale`, with `padding` pixels of falloff around the outline.
  // Glyphs without an outline (space) give an empty bitmap.
  GlyphSdf RenderSdf(int glyph, float scale, int padding, float pixelDistScale) const;

 private:
  struct Impl;
  explicit FontFace(std::unique_ptr<Impl> impl, std::string path);

  std::unique_ptr<Impl> impl_;
  std::string path_;
  int ascent_ = 0, descent_ = 0, lineGap_ = 0;
};

}  // namespace sg
