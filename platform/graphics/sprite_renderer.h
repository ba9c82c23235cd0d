#pragma once

#include "platform/core/component.h"
#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

// A flat picture in the world, drawn in the object's xy plane. Sprites are see-through items:
// they draw by sorting layer, then sorting order, then farther first. A negative scale on the
// transform flips the picture like flipX / flipY do.
class SpriteRenderer : public Component {
 public:
  Sprite sprite;
  Color color = Color::White();
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  Vec2 size{1, 1};  // world units before the transform's scale
};

}  // namespace sg
