#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class CharacterController;
class CrowdAutopilot;
class DragPad;

// The player's leader always walks forward while this is on; the player only picks the heading:
// the drag pad, or the keys and a gamepad's stick of player 1 (the last heading stays when they
// are let go), or under --autopilot the bots' choice.
class PlayerMover : public Component {
 public:
  float speed = 6;
  Ref<CharacterController> controller;
  Ref<DragPad> pad;
  Ref<CrowdAutopilot> autopilot;

  void Update() override;
  // The heading the leader turns to now (zero: none yet).
  Vec3 steering() const { return steering_; }

 private:
  Vec3 steering_{};
  Vec3 lastPad_{};
};

}  // namespace sg
