#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

// A follow camera: it keeps its object at the followed target plus `followOffset`, easing towards
// it by `damping` of the remaining way each frame (a per-frame rule, tuned to 60 frames a second),
// and looks at the target plus `lookOffset`. It follows the first of `targets` still in the
// scene, so when the followed participant is knocked out the camera moves on to the next one
// in the list. With `lookAtTarget` off it only moves (a top-down 2D view keeps its rotation).
class FollowCamera : public Component {
 public:
  std::vector<Ref<GameObject>> targets;
  Vec3 followOffset{0, 4, -13};
  Vec3 lookOffset{0, 0, 0};
  // How far the camera leads the target along the target's facing x: more of the course ahead
  // is seen than behind. It eases across when the target turns.
  float lookAhead = 0;
  float damping = 0.1f;  // per frame
  bool lookAtTarget = true;

  void Start() override;
  void LateUpdate() override;
  GameObject* currentTarget() const;

 private:
  void Place(float t);
  float lead_ = 0;
};

}  // namespace sg
