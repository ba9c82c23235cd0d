#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {
class ParticleSystem;
}

namespace sg::stairs {

// Dust drifting in the air of the staircase, in the level's colour.
class ParticleStairColor : public Component {
 public:
  Ref<ParticleSystem> particle;
  void Start() override;
};

}  // namespace sg::stairs
