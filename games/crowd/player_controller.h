#pragma once

#include <string>

#include "games/crowd/group_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class AnimationController;
class PlayerMover;

// The player's leader: bound to group 0, it recruits and steals by touching followers, and is
// eliminated by touching a group at least its size while its own group is empty.
class PlayerController : public Component {
 public:
  Ref<AnimationController> thisAnim;
  GroupRef data;
  Ref<PlayerMover> movementScript;
  // The group that eliminated the player; "" until then.
  static std::string killedBy;

  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;
  void SetUp();
  void startPlayer();
  void stopPlayer();
};

}  // namespace sg
