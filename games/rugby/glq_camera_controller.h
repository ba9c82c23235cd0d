#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

// The main camera: every late frame it moves towards its target (the player's runner) plus
// `offset`, at most `speed` units a second; its rotation is the scene's.
class GLQCameraController : public Component {
 public:
  static inline Ref<GLQCameraController> instance;

  Ref<GameObject> target;
  Vec3 offset{-11, 13, 0};
  float speed = 14;

  void Awake() override { instance = this; }
  void LateUpdate() override;
};

}  // namespace sg
