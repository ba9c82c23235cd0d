#pragma once

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace sg {

// The look of a short effect (landing dust, finish stars, a runner's end, a dash's after-image):
// its sprites fly out from its centre at `speed` (each along its own starting offset), shrink
// and fade over `lifetime`, then the effect is gone.
class FadeBurst : public Component {
 public:
  float lifetime = 0.5f;
  float speed = 0;  // units a second, outwards
  Vec2 drift;       // the whole effect's own motion, units a second

  void Update() override;

 private:
  float age_ = 0;
};

}  // namespace sg
