#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class SpriteRenderer;

// On the root of a short-lived effect (the puff of a pick-up or a lost load, the bank's sparks):
// its `sprite` swells from `startSize` to `endSize` and fades over `LifeTime` seconds, then the
// effect removes itself.
class PuffFade : public Component {
 public:
  Ref<SpriteRenderer> sprite;
  float LifeTime = 0.45f;
  float startSize = 0.4f;
  float endSize = 0.9f;

  void Start() override;
  void Update() override;

 private:
  float age_ = 0;
  float alpha_ = 1;
};

}  // namespace sg
