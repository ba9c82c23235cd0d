#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/time/routine.h"

namespace sg::stairs {

// Follows the climber vertically, keeping the offset it had from the climber's height when the
// climber first existed; a shake pauses the follow.
class CameraFollow : public Component {
 public:
  static Ref<CameraFollow> instance;
  Vec3 distanceOffset;
  float followSpeed = 1;
  bool vibrate = false;
  float vibrationLength = 0.25f;
  float vibrationAmplitude = 0.12f;

  void Awake() override { instance = this; }
  void Start() override;
  void LateUpdate() override;
  void VibrateCamera();

 private:
  Routine Follow();
  Routine Vibrate();
  bool following_ = false;
};

}  // namespace sg::stairs
