#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/font_face.h"
#include "platform/render/glyph_prefetcher.h"

namespace sg {

// A glyph chosen for a code point: which face of the fallback chain and which glyph in it.
// face is -1 when no font is loaded at all.
struct FontGlyphRef {
  int face = -1;
  int glyph = 0;
  bool operator==(const FontGlyphRef&) const = default;
};

// Vertical metrics of a font size, in pixels; descent is negative.
struct FontLineMetrics {
  float ascent = 0, descent = 0, lineHeight = 0;
};

// Where a rasterized glyph lives in the atlas and how its quad sits around the pen, in pixels of
// the atlas's base size (scale by fontSize / kBaseSize). y grows upwards from the baseline.
struct AtlasGlyph {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // v0 is the bitmap's top row
  float left = 0, top = 0, width = 0, height = 0;
};

// A rectangle of atlas texels changed since the renderer last uploaded.
struct AtlasDirtyRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
};

// The fonts the UI draws with, as an ordered fallback chain, and the single-channel texture of
// signed-distance glyphs they are rasterized into. Each code point takes the first face that has
// it, so a Latin face first and a CJK face after it covers mixed texts. Metrics and layout need
// no graphics context; glyph bitmaps are made on first use and the renderer uploads the changed
// region before it draws. When every font is missing, text still measures (with a fixed advance)
// and draws as empty boxes.
class FontAtlas {
 public:
  static constexpr int kAtlasSize = 2048;
  static constexpr float kBaseSize = 48;  // pixel height glyphs are rasterized at
  static constexpr int kSdfPadding = 8;   // pixels of distance falloff around each outline
  static constexpr float kPixelDistScale = 128.0f / kSdfPadding;

  FontAtlas();
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  // Appends a font to the fallback chain. A missing or broken file logs one line and is skipped.
  bool AddFace(const std::string& path);
  // DejaVu Sans for Latin and Cyrillic, then WenQuanYi Micro Hei for Chinese.
  void AddDefaultFaces();
  int faceCount() const { return static_cast<int>(faces_.size()); }
  const FontFace* face(int index) const { return faces_[index].get(); }

  // The glyph that draws `codepoint`: the first face that has it, else the first face's
  // "missing glyph" box.
  FontGlyphRef Resolve(char32_t codepoint) const;
  float Advance(FontGlyphRef glyph, float fontSize) const;
  // Extra horizontal offset between two neighbouring glyphs; zero across faces.
  float Kerning(FontGlyphRef left, FontGlyphRef right, float fontSize) const;
  // Metrics of the first face; lines of mixed faces share them so line spacing stays even.
  FontLineMetrics LineMetrics(float fontSize) const;

  // Rasterizes the glyph on first use. Returns null for glyphs without pixels (spaces), when no
  // font is loaded, or once the atlas is full (logged once).
  const AtlasGlyph* Glyph(FontGlyphRef glyph);
  // Starts rasterizing the glyphs of a UTF-8 text on a worker thread, so that the first frame
  // that draws it only copies them in. Glyph waits for one still in progress. Adding a face
  // afterwards drops what was not taken yet.
  void Prefetch(std::string_view text);

  // kAtlasSize × kAtlasSize coverage bytes, row by row.
  const unsigned char* pixels() const { return pixels_.get(); }
  // Returns the region changed since the last call and forgets it.
  AtlasDirtyRect TakeDirtyRect();

 private:
  struct CachedGlyph {
    bool blank = true;
    AtlasGlyph glyph;
  };
  bool Allocate(int width, int height, int* x, int* y);
  void MarkDirty(int x, int y, int width, int height);

  std::vector<std::unique_ptr<FontFace>> faces_;
  std::unordered_map<uint64_t, CachedGlyph> glyphs_;
  mutable std::unordered_map<uint64_t, int> kerning_;
  // Zeroed by calloc, so that the rows no glyph reached yet are never touched and stay out of
  // the resident memory (most runs fill a fraction of the 4 MB).
  struct FreeBytes {
    void operator()(unsigned char* p) const { std::free(p); }
  };
  std::unique_ptr<unsigned char[], FreeBytes> pixels_;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  bool full_ = false;
  AtlasDirtyRect dirty_;
  // Last, so it stops (and no longer reads the faces) before anything else goes.
  std::unique_ptr<GlyphPrefetcher> prefetcher_;
};

}  // namespace sg
