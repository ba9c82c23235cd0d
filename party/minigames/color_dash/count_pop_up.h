#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class Text;

// The "+N" a bank shows: a HUD label pinned over the world point where the player stood, rising
// `rise` reference units and fading over `LifeTime`, then removed. It lives on the HUD canvas
// (the world has no text of its own) and follows the point through the camera each frame.
class CountPopUp : public Component {
 public:
  Vec3 worldPoint{};
  float LifeTime = 1.1f;
  float rise = 90;
  Ref<Text> label;

  void Start() override;
  void LateUpdate() override;

 private:
  float age_ = 0;
};

}  // namespace sg
