#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Animator;

// Fires the animator trigger of a character's movement state ("idle", "walk", "run") once, on
// the physics step after the state changes.
class AnimationController : public Component {
 public:
  enum State { kIdle = 0, kWalk = 1, kRun = 2 };

  Ref<Animator> thisAnimator;
  int currentAnimState = kIdle;
  int lastAnimState = kIdle;

  void Start() override;
  void FixedUpdate() override;
};

}  // namespace sg
