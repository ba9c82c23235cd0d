#pragma once

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace sg {

// The root of a user interface. It covers the whole screen and scales its elements from the
// reference resolution to the screen size. With `fitInside` (the default) the smaller side
// decides, so a layout made for the reference shape stays whole on a screen of any other shape;
// otherwise width and height matching are blended by `match` (0 = width, 1 = height).
class Canvas : public Component {
 public:
  Vec2 referenceResolution{1080, 1920};
  bool fitInside = true;
  float match = 0.5f;
  int sortingOrder = 0;

  void Awake() override;
  float scaleFactor() const;
};

}  // namespace sg
