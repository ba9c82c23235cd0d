#pragma once

#include "platform/core/component.h"
#include "platform/math/color.h"

namespace sg {

// An editing aid: its child points drawn as a closed loop. It does nothing in play.
class PathWay : public Component {
 public:
  Color lineColor = Color::White();
};

}  // namespace sg
