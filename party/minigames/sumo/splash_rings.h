#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class SpriteRenderer;

// The look of a wrestler falling in: rings that spread and fade, then the object removes itself.
class SplashRings : public Component {
 public:
  Ref<SpriteRenderer> inner, outer;
  float LifeTime = 0.9f;

  void Start() override;
  void Update() override;

 private:
  float age_ = 0;
};

}  // namespace sg
