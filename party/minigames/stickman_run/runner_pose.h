#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Animator;
class Transform;

// Moves a runner's stick limbs by the animation that plays: "RunAnimation" swings legs and arms
// in a running stride, "StayAnim" stands still.
class RunnerPose : public Component {
 public:
  Ref<Animator> anim;
  // Children of the runner: they live as long as the pose does.
  std::array<Transform*, 2> legs{};
  std::array<Transform*, 2> arms{};
  float strideSeconds = 0.4f;
  float strideOffset = 0;  // where in the stride it starts, so runners do not step in time

  void Update() override;

 private:
  float stride_ = 0;  // seconds into the running stride
};

}  // namespace sg
