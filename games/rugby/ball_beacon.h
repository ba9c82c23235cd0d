#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

// A glowing marker floating over the ball wherever it is, so that the carrier is found at a
// glance. It is an object of its own (not a child of the ball), so that it stays upright while
// the ball lies or is carried; it goes with the ball.
class BallBeacon : public Component {
 public:
  Ref<GameObject> beacon;
  static constexpr float kHeight = 1.6f;

  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
};

}  // namespace sg
