#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class CharacterMovement;

// The player's jump control in a level: a tap or click anywhere but on a button, Space, or the
// first player's action key asks the runner to jump. The double jump refills whenever the runner
// lands and whenever it touches a wall, so every wall of a climb offers a wall jump and an air
// jump, while a jump wasted in the open air costs the second one.
class PlayerJumpInput : public Component {
 public:
  Ref<CharacterMovement> runner;

  void Update() override;
  static bool JumpPressed();

 private:
  bool wasGrounded_ = false;
  bool wasSliding_ = false;
};

}  // namespace sg
