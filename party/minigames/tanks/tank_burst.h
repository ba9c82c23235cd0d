#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class SpriteRenderer;

// The look of an explosion, a star or a fading mark: the sprite grows from `startSize` to
// `endSize` and fades over `LifeTime`, then the object goes. With `fade` clear it only grows.
class TankBurst : public Component {
 public:
  Ref<SpriteRenderer> flame;
  float LifeTime = 0.6f;
  float startSize = 0.5f;
  float endSize = 1.8f;
  bool fade = true;

  void Update() override;

 private:
  float age_ = 0;
};

}  // namespace sg
