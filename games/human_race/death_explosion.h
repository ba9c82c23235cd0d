#pragma once

#include "platform/core/component.h"
#include "platform/graphics/material.h"

namespace sg {

// The burst of pieces a knocked-out runner leaves; the pieces take the runner's colour.
class DeathExplosion : public Component {
 public:
  float lifeTime = 50;  // s until the explosion object is removed

  // Gives every renderer of the explosion `material` and removes the explosion after lifeTime.
  void SetUp(const MaterialPtr& material);
};

}  // namespace sg
