#pragma once

#include "platform/core/component.h"
#include "platform/graphics/material.h"
#include "platform/graphics/sprite.h"
#include "platform/math/color.h"

namespace sg {

// Draws a sprite shape in the world, one world unit across at scale 1, centred on the object.
// Sprites are see-through items: the renderer orders them by `sortingLayer`, then `sortingOrder`
// (higher on top), then distance. `material` is optional; null draws the sprite's plain tint.
class SpriteRenderer : public Component {
 public:
  Sprite sprite = Sprite::Rect();
  Color color = Color::White();
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  MaterialPtr material;
};

}  // namespace sg
