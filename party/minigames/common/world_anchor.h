#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class Camera;

// On a HUD element: keeps it over the world point `point` as `view` shows it, so texts that the
// world cannot draw (a "+1" over a sunk ship, the value the box gave) appear where the thing
// happened. Without a camera it stays put.
class WorldAnchor : public Component {
 public:
  Ref<Camera> view;  // null: the object named "Main Camera"
  Vec3 point;

  void Start() override { Place(); }
  void LateUpdate() override { Place(); }
  void Place();
};

}  // namespace sg
