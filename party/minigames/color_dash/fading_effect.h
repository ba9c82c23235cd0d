#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/math/color.h"

namespace sg {

class SpriteRenderer;

// A short-lived picture (sparks where a box was taken, a box's puff when it expires, a rocket's
// blast, the stars over a stunned player): it grows from `startScale` to `endScale`, turns at
// `spin` degrees a second, fades out over the last `fadeShare` of its life and is removed after
// `LifeTime`.
class FadingEffect : public Component {
 public:
  float LifeTime = 0.5f;
  float startScale = 1;
  float endScale = 1;
  float spin = 0;
  float fadeShare = 1;

  void Start() override;
  void Update() override;

 private:
  struct Tinted {
    SpriteRenderer* sprite;
    Color colour;
  };
  std::vector<Tinted> sprites_;
  float age_ = 0;
};

}  // namespace sg
