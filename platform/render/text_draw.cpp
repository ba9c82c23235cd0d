/*
 * Turns a finished text layout into quads for the UI or the world. One shared walk over the glyphs
 * computes each quad in layout pixels and hands it to a callback, which moves it into the target
 * space and appends it to the caller's list. Existing entries in that list are kept.
 */
#include "platform/render/text_draw.h"

#include <cmath>

#include "platform/render/utf8.h"

namespace sg {

namespace {

// A glyph's quad in layout pixels: centre, size and look.
struct GlyphQuad {
  Vec2 center;
  Vec2 size;
  QuadStyle style;
};

// `lengthScale` converts outline widths alone to the target's units; centres and sizes are emitted
// in layout pixels and scaled by the callback.
template <typename Emit>
void ForEachGlyphQuad(FontAtlas& fonts, const TextLayout& layout, const TextLook& look,
                      float lengthScale, Emit&& emit) {
  // Atlas measurements are taken at `kBaseSize`, so a 24-pixel layout over a base of 48 would
  // scale them by 0.5.
  const float scale = layout.fontSize / FontAtlas::kBaseSize;
  const FontLineMetrics metrics = fonts.LineMetrics(layout.fontSize);
  for (const PlacedGlyph& g : layout.glyphs) {
    if (IsSpace(g.codepoint))
      continue;
    GlyphQuad quad;
    if (g.glyph.face < 0) {
      // No font at all: a hollow box keeps the text's extent visible.
      const float advance = fonts.Advance(g.glyph, layout.fontSize);
      const float height = metrics.ascent * 0.8f;
      quad.center = g.pen + Vec2{advance * 0.5f, height * 0.5f};
      quad.size = {advance * 0.75f, height};
      quad.style.shape = QuadShape::kRect;
      quad.style.color = look.color.WithAlpha(0);
      quad.style.outlineColor = look.color;
      quad.style.outlineWidth = std::fmax(1.0f, layout.fontSize * 0.06f) * lengthScale;
      emit(quad);
      continue;
    }
    const AtlasGlyph* atlas = fonts.Glyph(g.glyph);
    // A glyph the atlas can't supply is skipped; its advance is already part of the later pens.
    if (!atlas)
      continue;
    quad.size = {atlas->width * scale, atlas->height * scale};
    // `left` and `top` run from the pen to the bitmap's top-left corner with y up, hence half the
    // height is subtracted.
    quad.center = g.pen + Vec2{atlas->left * scale + quad.size.x * 0.5f,
                               atlas->top * scale - quad.size.y * 0.5f};
    quad.style.shape = QuadShape::kGlyph;
    quad.style.color = look.color;
    quad.style.outlineWidth = look.outlineWidth * lengthScale;
    quad.style.outlineColor = look.outlineColor;
    quad.style.u0 = atlas->u0;
    quad.style.v0 = atlas->v0;
    quad.style.u1 = atlas->u1;
    quad.style.v1 = atlas->v1;
    emit(quad);
  }
}

}  // namespace

void AppendUiText(FontAtlas& fonts, const TextLayout& layout, const TextLook& look, Vec2 boxMin,
                  std::vector<UiQuad>& out, float rotationDeg) {
  const Vec2 half = layout.boxSize * 0.5f;
  const float c = std::cos(rotationDeg * kDeg2Rad), s = std::sin(rotationDeg * kDeg2Rad);
  ForEachGlyphQuad(fonts, layout, look, 1, [&](const GlyphQuad& q) {
    const Vec2 local = q.center - half;
    UiQuad ui;
    // Turns the offset from the box centre counterclockwise; at 90 degrees (10, 0) becomes (0,
    // 10).
    ui.center = boxMin + half + Vec2{local.x * c - local.y * s, local.x * s + local.y * c};
    ui.size = q.size;
    ui.rotationDeg = rotationDeg;
    ui.style = q.style;
    out.push_back(ui);
  });
}

void AppendWorldText(FontAtlas& fonts, const TextLayout& layout, const TextLook& look,
                     const Mat4& model, float unitsPerPixel, const SpriteQuad& base,
                     std::vector<SpriteQuad>& out) {
  const Vec2 half = layout.boxSize * 0.5f;
  ForEachGlyphQuad(fonts, layout, look, unitsPerPixel, [&](const GlyphQuad& q) {
    SpriteQuad sprite = base;
    const Vec2 local = (q.center - half) * unitsPerPixel;
    // The offset is applied before `model`, so the text turns and scales with its object.
    sprite.model = model * Mat4::Translate({local.x, local.y, 0});
    sprite.size = q.size * unitsPerPixel;
    sprite.style = q.style;
    out.push_back(sprite);
  });
}

}  // namespace sg
