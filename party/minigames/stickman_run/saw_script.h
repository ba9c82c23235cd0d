#pragma once

#include "platform/core/component.h"

namespace sg {

// A spinning saw blade: every frame it turns about the axis normal to the playfield by
// `RotationSpeed` degrees a second (set per saw; negative turns clockwise).
class SawScript : public Component {
 public:
  float RotationSpeed = 0;

  void Update() override;
};

}  // namespace sg
