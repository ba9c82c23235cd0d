#pragma once

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace sg {

// Turns its object with the first touch: the yaw follows the drag from where the touch began.
class RotateCharacter : public Component {
 public:
  Vec2 startPosition{};

  void Update() override;
  // The yaw for a drag of `delta` screen pixels: the drag's angle − 90°, in 0..360.
  static float YawForDrag(Vec2 delta);
};

}  // namespace sg
