#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class CharacterMovement;

// A bot's jump decisions: it jumps only in jump zones (objects tagged "Jump" with a JumpTrigger),
// each time it enters one, with the zone's probability. Its jump count is refilled after every
// request, so a bot never runs out of jumps. The same logic drives the player's runner under
// --autopilot.
class AICharacterController : public Component {
 public:
  static constexpr float kMaxSlowDown = 0.2f;

  Ref<CharacterMovement> characterMovement;
  int myProbability = 0;  // the last roll, 0..99
  bool slowDown = true;   // bots run a little slower than the speed set in the scene

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;

  // Rolls 0..99 and tells whether a zone of `probability` percent makes the bot jump.
  bool Roll(int probability);
};

}  // namespace sg
