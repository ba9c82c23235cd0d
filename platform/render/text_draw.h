#pragma once

#include <vector>

#include "platform/math/color.h"
#include "platform/math/mat4.h"
#include "platform/render/draw_list.h"
#include "platform/render/font_atlas.h"
#include "platform/render/text_layout.h"

namespace sg {

struct TextLook {
  Color color = Color::Black();
  float outlineWidth = 0;  // pixels of the layout; at most about a sixth of the font size
  Color outlineColor = Color::Black();
};

// Appends one UI quad per visible glyph, with the layout box's bottom-left corner at `boxMin`
// (framebuffer pixels) and the text turned by `rotationDeg` about the box centre. Glyphs are
// rasterized into the atlas here when first seen. Without any font each character draws as a
// hollow box.
void AppendUiText(FontAtlas& fonts, const TextLayout& layout, const TextLook& look, Vec2 boxMin,
                  std::vector<UiQuad>& out, float rotationDeg = 0);

// Appends the glyphs as world sprites. One layout pixel becomes `unitsPerPixel` local units and
// the box centre sits at the model's origin; layer and sorting come from `base`.
void AppendWorldText(FontAtlas& fonts, const TextLayout& layout, const TextLook& look,
                     const Mat4& model, float unitsPerPixel, const SpriteQuad& base,
                     std::vector<SpriteQuad>& out);

}  // namespace sg
