#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class SpriteRenderer;

// On the root of a short-lived effect (an explosion, a puff, a knock-out ring, a scorch mark):
// its `sprite` swells from `startSize` to `endSize` over `LifeTime` seconds while fading from the
// alpha it started with, and the effect removes itself `LifeTime` seconds after it starts. The
// size is the sprite's object's scale, so what it carries swells with it.
class SwellFade : public Component {
 public:
  // How the alpha falls over the life: not at all, evenly, or slowly at first (a flash that holds
  // its light, then goes).
  enum class Fade { kNone, kLinear, kEaseIn };

  Ref<SpriteRenderer> sprite;
  float LifeTime = 0.5f;
  float startSize = 1;
  float endSize = 1;
  Fade fade = Fade::kLinear;

  void Start() override;
  void Update() override;

 private:
  float age_ = 0;
  float alpha_ = 1;
};

}  // namespace sg
