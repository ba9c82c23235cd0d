#pragma once

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace sg {

// The root of a user interface. It covers the whole screen and scales its elements from the
// reference resolution to the screen size, blending width and height matching by `match`
// (0 = width, 1 = height), as a phone UI does.
class Canvas : public Component {
 public:
  Vec2 referenceResolution{1080, 1920};
  float match = 0.5f;
  int sortingOrder = 0;

  void Awake() override;
  float scaleFactor() const;
};

}  // namespace sg
