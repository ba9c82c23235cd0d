#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class SpriteRenderer;

// The look of a knocked-out car going up: the flame swells and fades, then the object goes.
class KnockOutBurst : public Component {
 public:
  Ref<SpriteRenderer> flame;
  float LifeTime = 0.9f;
  float startSize = 0.8f;
  float endSize = 2.6f;

  void Update() override;

 private:
  float age_ = 0;
};

}  // namespace sg
