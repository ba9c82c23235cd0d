#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Animator;

// A launch pad: every runner that enters its trigger volume is launched upwards at the next
// movement step (CharacterMovement::kHighJumpSpeed), without using up a jump.
class HighJumpPlatform : public Component {
 public:
  Ref<Animator> anim;  // trigger "Jump"

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sg
