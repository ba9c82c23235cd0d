#pragma once

#include "platform/core/component.h"
#include "platform/graphics/material.h"
#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

// Draws a sprite shape in the world, `size` world units across at scale 1 (one unit by default),
// centred on the object, in its xy plane. Sprites are see-through items: the renderer orders them
// by `sortingLayer`, then `sortingOrder` (higher on top), then distance. A negative scale flips
// the picture as flipX / flipY do. `material` is optional; null draws the sprite's plain tint,
// otherwise its "_Color" tints it too.
class SpriteRenderer : public Component {
 public:
  Sprite sprite = Sprite::Rect();
  Color color = Color::White();
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  Vec2 size{1, 1};  // world units before the transform's scale
  MaterialPtr material;
};

}  // namespace sg
