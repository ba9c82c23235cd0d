#pragma once

#include "platform/core/component.h"

namespace sg {

// A button that pulses on its own, between scale 0.9 and 1 at 0.01 per frame (tuned to 60 frames
// per second, like the rest of the per-frame pulses).
class ChangeButtonSize : public Component {
 public:
  float index = 1;  // the current uniform scale
  int num = 1;      // +1 growing, -1 shrinking
  void Start() override;
  void Update() override;
};

}  // namespace sg
