#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Rigidbody;

// A bot's steering: at the runners' height it runs along its facing and turns towards its
// target until it is within two units of it. It steers only while its body is kinematic (a
// knocked-over bot is left to physics).
class AIController : public Component {
 public:
  static inline Ref<AIController> instance;

  float speed = 3;  // units/s
  Ref<GameObject> Target;
  Ref<Rigidbody> rb;

  static constexpr float kTurnRate = 30;  // of the way to the target's bearing, per second
  static constexpr float kNear = 2;       // no more turning this close to the target

  void Awake() override;
  void Update() override;
};

}  // namespace sg
