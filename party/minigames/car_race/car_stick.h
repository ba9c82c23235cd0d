#pragma once

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace sg {

// Where a human car reads its stick: a player's controls (PlayerStick) or, under --autopilot, the
// bot logic (AutopilotStick). Both axes in -1..1; (0, 0) is a released stick.
class CarStick : public Component {
 public:
  virtual Vec2 Axes() const = 0;
};

}  // namespace sg
