/*
 * Wraps stb_truetype around a font file held in memory. Load reads and checks the file, and a
 * FontFace exists only if that succeeded, so the other methods use the parsed font without
 * checking it again. Those methods are const and pass glyph indices, not code points, once
 * GlyphIndex has translated them.
 */
#include "platform/render/font_face.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>

namespace sg {

struct FontFace::Impl {
  // info points into these bytes instead of copying them, so they must live as long as it does and
  // never be resized.
  std::vector<unsigned char> data;
  stbtt_fontinfo info{};
};

FontFace::FontFace(std::unique_ptr<Impl> impl, std::string path)
    : impl_(std::move(impl)), path_(std::move(path)) {
  // Reads through impl_, since the parameter was emptied by the move above.
  stbtt_GetFontVMetrics(&impl_->info, &ascent_, &descent_, &lineGap_);
}

FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::Load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->data.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  // stb_truetype is given no length, so a file too short for a header is turned away before it
  // reads one.
  if (impl->data.size() < 12)
    return nullptr;
  const int offset = stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
  if (offset < 0)
    return nullptr;
  if (!stbtt_InitFont(&impl->info, impl->data.data(), offset))
    return nullptr;
  return std::unique_ptr<FontFace>(new FontFace(std::move(impl), path));
}

int FontFace::GlyphIndex(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(codepoint));
}

float FontFace::ScaleForPixelHeight(float pixels) const {
  return stbtt_ScaleForPixelHeight(&impl_->info, pixels);
}

int FontFace::AdvanceWidth(int glyph) const {
  int advance = 0, bearing = 0;
  stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
  return advance;
}

int FontFace::Kerning(int leftGlyph, int rightGlyph) const {
  return stbtt_GetGlyphKernAdvance(&impl_->info, leftGlyph, rightGlyph);
}

GlyphSdf FontFace::RenderSdf(int glyph, float scale, int padding, float pixelDistScale) const {
  GlyphSdf sdf;
  unsigned char* pixels =
      stbtt_GetGlyphSDF(&impl_->info, scale, glyph, padding, 128, pixelDistScale, &sdf.width,
                        &sdf.height, &sdf.offsetX, &sdf.offsetY);
  // A fresh GlyphSdf has zero width and height, which FontAtlas::Glyph takes as blank.
  if (!pixels)
    return GlyphSdf{};
  sdf.pixels.assign(pixels, pixels + sdf.width * sdf.height);
  stbtt_FreeSDF(pixels, nullptr);
  return sdf;
}

}  // namespace sg
