/*
 * Checks that glyphs prepared ahead by a background worker match those made when first asked for,
 * and that the worker can be interrupted. Two atlases get the same fonts and the same text, one of
 * them with a prefetch, and their glyphs are compared one by one. The tests need installed fonts
 * and are skipped where there are none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/font_atlas.h"
#include "platform/render/utf8.h"

namespace sg {
namespace {

// The glyphs of `text` as an atlas holds them, with their bitmaps, in text order.
struct DrawnGlyph {
  AtlasGlyph where;
  std::vector<unsigned char> pixels;
};

std::vector<DrawnGlyph> DrawAll(FontAtlas& fonts, const std::string& text) {
  std::vector<DrawnGlyph> out;
  for (const char32_t c : DecodeUtf8(text)) {
    const AtlasGlyph* g = fonts.Glyph(fonts.Resolve(c));
    // Characters without a glyph are left out for both atlases alike, so the two results still
    // match up by index.
    if (g == nullptr)
      continue;
    DrawnGlyph d{*g, {}};
    // The texture coordinates are fractions of the atlas side; multiplying by that side gives the
    // bitmap's first pixel.
    const int x0 = int(g->u0 * FontAtlas::kAtlasSize), y0 = int(g->v0 * FontAtlas::kAtlasSize);
    for (int y = 0; y < int(g->height); ++y) {
      // One byte per pixel, and a row is as long as the whole atlas, so only the glyph's width is
      // copied; what follows belongs to its neighbours.
      const unsigned char* row = fonts.pixels() + (y0 + y) * FontAtlas::kAtlasSize + x0;
      d.pixels.insert(d.pixels.end(), row, row + int(g->width));
    }
    out.push_back(std::move(d));
  }
  return out;
}

TEST(GlyphPrefetch, PrefetchedGlyphsAreTheOnesDrawnOnDemand) {
  const std::string text = "Seven Games 派对合集 0123";
  FontAtlas onDemand, prefetched;
  onDemand.AddDefaultFaces();
  prefetched.AddDefaultFaces();
  if (onDemand.faceCount() == 0)
    GTEST_SKIP() << "no fonts installed";
  prefetched.Prefetch(text);
  prefetched.Prefetch(text);  // queued twice: done once
  const std::vector<DrawnGlyph> a = DrawAll(onDemand, text), b = DrawAll(prefetched, text);
  ASSERT_EQ(a.size(), b.size());
  // The text has 21 characters; asking for more than 15 glyphs keeps the loop below from passing
  // on nearly empty lists.
  ASSERT_GT(a.size(), 15u);
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].where.width, b[i].where.width) << i;
    EXPECT_EQ(a[i].where.top, b[i].where.top) << i;
    // Equal coordinates mean that prefetching also packs the glyphs at the same horizontal
    // positions, not just that it draws the same shapes.
    EXPECT_EQ(a[i].where.u0, b[i].where.u0) << i;
    EXPECT_EQ(a[i].pixels, b[i].pixels) << i;
  }
}

TEST(GlyphPrefetch, AFaceAddedOrTheAtlasGoneWhileTheWorkerRunsIsSafe) {
  FontAtlas fonts;
  fonts.AddDefaultFaces();
  if (fonts.faceCount() == 0)
    GTEST_SKIP() << "no fonts installed";
  fonts.Prefetch("abcdefghijklmnopqrstuvwxyz 你好世界");
  fonts.AddFace("/no/such/font.ttf");  // stops the worker; its glyphs are made on demand
  EXPECT_NE(fonts.Glyph(fonts.Resolve(U'q')), nullptr);
  // Goes out of scope right after its prefetch, so its destructor has to deal with a worker that
  // may still be running.
  FontAtlas gone;
  gone.AddDefaultFaces();
  gone.Prefetch("ABCDEFGHIJKLMNOPQRSTUVWXYZ 合集");  // destroyed with the work under way
}

}  // namespace
}  // namespace sg
