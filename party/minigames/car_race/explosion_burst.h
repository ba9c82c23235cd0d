#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class SpriteRenderer;

// The look of an eliminated car going up: its sprite swells and fades over `LifeTime` seconds,
// then the object removes itself.
class ExplosionBurst : public Component {
 public:
  Ref<SpriteRenderer> flame;
  float LifeTime = 0.8f;
  float startSize = 0.6f;
  float endSize = 2.4f;

  void Start() override;
  void Update() override;

 private:
  float age_ = 0;
};

}  // namespace sg
