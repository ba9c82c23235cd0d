#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class SpriteRenderer;

// On the root of a short-lived effect: its `sprite` (a child) swells from `startSize` to `endSize`
// and fades over `LifeTime` seconds, then removes its object: an explosion's look, and the ring
// where a bomber was knocked out.
class BlastFade : public Component {
 public:
  Ref<SpriteRenderer> sprite;
  float LifeTime = 0.4f;
  float startSize = 0.9f;
  float endSize = 1.1f;

  void Start() override;
  void Update() override;

 private:
  float age_ = 0;
  float alpha_ = 1;
};

}  // namespace sg
