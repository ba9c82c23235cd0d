#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class FollowCamera;

// The end-of-race camera: once the race is decided the rig's follow offset closes in on what it
// follows, 2 % of the remaining way per frame.
class CameraController : public Component {
 public:
  static constexpr float kCloseInPerFrame = 0.02f;

  Vec3 normalCamera{0, 4, -13};  // nothing reads it
  Vec3 playerWonCamera{0, 2, -4};
  Vec3 playerWonLook{0, 0, 0};  // where the rig's look offset moves to, alongside
  Ref<FollowCamera> virtualCamera;
  bool playerWon = false;

  void Update() override;
  void SetCameraToPlayer() { playerWon = true; }
};

}  // namespace sg
