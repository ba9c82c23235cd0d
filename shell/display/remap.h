#pragma once

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace sg {

// Turns a live value into a percentage every frame: `Val` is `current` mapped from range1 onto
// range2, times 100, and `Percentage` is what is left of 100.
class remap : public Component {
 public:
  float current = 0;
  Vec2 range1{0, 1};  // x..y: the range `current` moves in
  Vec2 range2{0, 1};  // x..y: what that range stands for
  float Val = 0;
  float Percentage = 100;
  void Update() override;
};

}  // namespace sg
