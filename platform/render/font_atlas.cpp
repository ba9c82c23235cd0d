/*
 * Picks a font face for each code point, measures glyphs at a requested size, and packs their
 * distance bitmaps into one square texture in memory. Resolve gives the face and glyph pair that
 * Advance, Kerning and Glyph take. Glyph looks in its cache, then asks the prefetcher for a
 * finished bitmap, and renders one itself if there is none. New bitmaps widen a dirty rectangle
 * that TakeDirtyRect hands out and clears.
 */
#include "platform/render/font_atlas.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "platform/render/utf8.h"

namespace sg {

namespace {
constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kWqyMicroHei = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
// Without any font, text still takes room: a box about as wide as a typical letter.
constexpr float kFallbackAdvance = 0.55f;
constexpr float kFallbackAscent = 0.8f;

// Face in the high half, glyph in the low: face 1, glyph 5 becomes 0x100000005. The casts through
// uint32_t keep a negative value from sign-extending into the other half.
uint64_t GlyphKey(FontGlyphRef g) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(g.face)) << 32) |
         static_cast<uint32_t>(g.glyph);
}

FontGlyphRef GlyphOfKey(uint64_t key) {
  return {static_cast<int>(key >> 32), static_cast<int>(key & 0xFFFFFFFFu)};
}

}  // namespace

FontAtlas::FontAtlas()
    : pixels_(static_cast<unsigned char*>(
          std::calloc(static_cast<size_t>(kAtlasSize) * kAtlasSize, 1))) {
  if (pixels_ == nullptr)
    throw std::bad_alloc();
}

FontAtlas::~FontAtlas() = default;

bool FontAtlas::AddFace(const std::string& path) {
  prefetcher_.reset();  // its worker reads the face list
  auto face = FontFace::Load(path);
  if (!face) {
    std::fprintf(stderr, "sevengames: render: font %s could not be loaded; falling back\n",
                 path.c_str());
    return false;
  }
  faces_.push_back(std::move(face));
  return true;
}

void FontAtlas::AddDefaultFaces() {
  AddFace(kDejaVuSans);
  AddFace(kWqyMicroHei);
}

FontGlyphRef FontAtlas::Resolve(char32_t codepoint) const {
  if (faces_.empty())
    return {};
  for (int i = 0; i < faceCount(); ++i) {
    const int glyph = faces_[i]->GlyphIndex(codepoint);
    if (glyph != 0)
      return {i, glyph};
  }
  // Spaces that no font knows still must not draw the missing-glyph box.
  if (IsSpace(codepoint))
    return {0, faces_[0]->GlyphIndex(' ')};
  return {0, 0};
}

float FontAtlas::Advance(FontGlyphRef glyph, float fontSize) const {
  if (glyph.face < 0)
    return kFallbackAdvance * fontSize;
  const FontFace& f = *faces_[glyph.face];
  return f.AdvanceWidth(glyph.glyph) * f.ScaleForPixelHeight(fontSize);
}

float FontAtlas::Kerning(FontGlyphRef left, FontGlyphRef right, float fontSize) const {
  if (left.face < 0 || left.face != right.face)
    return 0;
  // Face above bit 48 and 24 bits for each glyph, left before right because kerning depends on the
  // order.
  const uint64_t key = (static_cast<uint64_t>(left.face) << 48) |
                       (static_cast<uint64_t>(left.glyph & 0xFFFFFF) << 24) |
                       static_cast<uint64_t>(right.glyph & 0xFFFFFF);
  auto it = kerning_.find(key);
  if (it == kerning_.end()) {
    // The cached value is in font units, so one entry serves every font size; scaling happens on
    // return.
    it = kerning_.emplace(key, faces_[left.face]->Kerning(left.glyph, right.glyph)).first;
  }
  return it->second * faces_[left.face]->ScaleForPixelHeight(fontSize);
}

FontLineMetrics FontAtlas::LineMetrics(float fontSize) const {
  if (faces_.empty()) {
    // At size 20 this gives ascent 16, descent -4 and line height 20, so ascent minus descent
    // still fills the line.
    return {kFallbackAscent * fontSize, (kFallbackAscent - 1) * fontSize, fontSize};
  }
  const FontFace& f = *faces_[0];
  const float scale = f.ScaleForPixelHeight(fontSize);
  return {f.ascent() * scale, f.descent() * scale,
          (f.ascent() - f.descent() + f.lineGap()) * scale};
}

// The returned pointer stays valid as more glyphs arrive: unordered_map does not move its elements
// when it grows, and no entry is erased here.
const AtlasGlyph* FontAtlas::Glyph(FontGlyphRef ref) {
  if (ref.face < 0)
    return nullptr;
  const uint64_t key = GlyphKey(ref);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) {
    return it->second.blank ? nullptr : &it->second.glyph;
  }
  // Tested after the lookup, so glyphs already in the atlas keep drawing once it is full.
  if (full_)
    return nullptr;
  const FontFace& f = *faces_[ref.face];
  GlyphSdf sdf;
  // Both paths render with the same scale, padding and distance scale, so a glyph looks the same
  // whichever made it.
  if (!prefetcher_ || !prefetcher_->Take(key, &sdf))
    sdf = f.RenderSdf(ref.glyph, f.ScaleForPixelHeight(kBaseSize), kSdfPadding, kPixelDistScale);
  CachedGlyph cached;
  if (sdf.width > 0 && sdf.height > 0) {
    int x = 0, y = 0;
    if (!Allocate(sdf.width, sdf.height, &x, &y)) {
      // Stays set, so later glyphs are refused before they are rasterized, even small ones that
      // might fit.
      full_ = true;
      std::fprintf(stderr,
                   "sevengames: render: glyph atlas is full; further new glyphs are not drawn\n");
      return nullptr;
    }
    for (int row = 0; row < sdf.height; ++row) {
      std::copy_n(&sdf.pixels[static_cast<size_t>(row) * sdf.width], sdf.width,
                  &pixels_[static_cast<size_t>(y + row) * kAtlasSize + x]);
    }
    MarkDirty(x, y, sdf.width, sdf.height);
    cached.blank = false;
    const float inv = 1.0f / kAtlasSize;
    // The bitmap's offset counts downwards and the quad's top upwards, hence the sign change:
    // offsetY -40 becomes top 40.
    cached.glyph = {x * inv,
                    y * inv,
                    (x + sdf.width) * inv,
                    (y + sdf.height) * inv,
                    static_cast<float>(sdf.offsetX),
                    static_cast<float>(-sdf.offsetY),
                    static_cast<float>(sdf.width),
                    static_cast<float>(sdf.height)};
  }
  // Glyphs without pixels are stored too, still marked blank, so a space is rasterized only once.
  auto [it, inserted] = glyphs_.emplace(key, cached);
  return it->second.blank ? nullptr : &it->second.glyph;
}

void FontAtlas::Prefetch(std::string_view text) {
  if (faces_.empty() || full_)
    return;
  std::vector<uint64_t> keys;
  for (const char32_t c : DecodeUtf8(text)) {
    const FontGlyphRef ref = Resolve(c);
    if (ref.face >= 0 && !IsSpace(c) && glyphs_.count(GlyphKey(ref)) == 0)
      keys.push_back(GlyphKey(ref));
  }
  if (keys.empty())
    return;
  if (!prefetcher_) {
    // Runs on the worker, so it touches only the face list and constants, never the glyph map or
    // the pixels.
    prefetcher_ = std::make_unique<GlyphPrefetcher>([this](uint64_t key) {
      const FontGlyphRef ref = GlyphOfKey(key);
      const FontFace& f = *faces_[static_cast<size_t>(ref.face)];
      return f.RenderSdf(ref.glyph, f.ScaleForPixelHeight(kBaseSize), kSdfPadding, kPixelDistScale);
    });
  }
  prefetcher_->Queue(keys);
}

bool FontAtlas::Allocate(int width, int height, int* x, int* y) {
  // Shelf packing: glyphs of one size are close in height, so rows waste little.
  constexpr int kGap = 1;
  // With shelfX_ at 2040, a glyph 10 wide would need 2051 columns, so it starts a new shelf below
  // the tallest glyph of this one.
  if (shelfX_ + width + kGap > kAtlasSize) {
    shelfY_ += shelfHeight_ + kGap;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfY_ + height > kAtlasSize || width > kAtlasSize)
    return false;
  *x = shelfX_;
  *y = shelfY_;
  // The gap keeps bilinear reads at one glyph's edge from picking up its neighbour.
  shelfX_ += width + kGap;
  shelfHeight_ = std::max(shelfHeight_, height);
  return true;
}

void FontAtlas::MarkDirty(int x, int y, int width, int height) {
  if (dirty_.empty()) {
    dirty_ = {x, y, width, height};
    return;
  }
  // Grows to the box around both: 10x10 areas at x 0 and x 20 become one 30 wide, including
  // untouched texels between them.
  const int x0 = std::min(dirty_.x, x), y0 = std::min(dirty_.y, y);
  const int x1 = std::max(dirty_.x + dirty_.width, x + width);
  const int y1 = std::max(dirty_.y + dirty_.height, y + height);
  dirty_ = {x0, y0, x1 - x0, y1 - y0};
}

AtlasDirtyRect FontAtlas::TakeDirtyRect() {
  const AtlasDirtyRect r = dirty_;
  dirty_ = {};
  return r;
}

}  // namespace sg
