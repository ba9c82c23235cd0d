#pragma once

#include "platform/core/component.h"

namespace sg {

// Removes its object `LifeTime` seconds of game time after its scene starts.
class DestroyByTime : public Component {
 public:
  float LifeTime = 1;
  void Start() override;
};

}  // namespace sg
