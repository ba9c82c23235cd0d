#pragma once

#include "platform/core/component.h"
#include "platform/math/color.h"

namespace sg {

// Something drawn on a canvas. `raycastTarget` graphics catch pointers for the widgets above them.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
};

}  // namespace sg
