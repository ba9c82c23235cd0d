#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Animator;
class Rigidbody;

// A character's figure runs while its body moves and stands idle otherwise.
class FansRunnerPose : public Component {
 public:
  Ref<Animator> animator;
  Ref<Rigidbody> body;

  static constexpr float kRunSpeed = 0.8f;

  void Update() override;

 private:
  bool running_ = false;
};

}  // namespace sg
