#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace sg {

// The main camera over the player's character: it keeps a fixed height and distance behind,
// closing 5 % of the way every physics step, and backs off when the player grows.
class LCameraFollow : public Component {
 public:
  Ref<GameObject> FollowedObject;
  float Yoffset = 18;
  float Zoffset = -25;
  float Xoffset = 0;
  // Where the offsets are easing to; the player's growth raises them.
  static float newxoffset;
  static float newyoffset;
  static float newzoffset;
  Ref<GameObject> SizeUp;  // the picture flashed when the player grows

  static inline LCameraFollow* instance = nullptr;
  static constexpr float kGrowthBackOff = 1.15f;

  void Awake() override;
  void OnDestroy() override;
  void Start() override;
  void FixedUpdate() override;
  // The player grew: back off and flash the picture.
  void PlayerGrew();

 private:
  Routine Flash();
  RoutineHandle flash_;
};

}  // namespace sg
