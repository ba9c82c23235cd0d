#pragma once

#include "platform/core/component.h"

namespace sg {

// Drives its body straight ahead along its facing direction every physics step.
class CharacterBehaviour : public Component {
 public:
  float MovingSpeed = 2;

  void FixedUpdate() override;
};

}  // namespace sg
