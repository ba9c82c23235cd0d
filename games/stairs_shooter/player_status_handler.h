#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg::stairs {

// Where the player is in the cycle of one enemy.
enum class Status {
  standing = 0,      // idle: the only status a climb may start from
  climbing = 1,      // climbing a stair
  aiming = 2,        // the gun sweeps; a tap fires
  shooting = 3,      // a volley is under way
  waitingDeath = 4,  // the volley missed; the enemy shoots back
  dead = 5,          // never set
};

class PlayerStatusHandler : public Component {
 public:
  static Ref<PlayerStatusHandler> instance;
  Status status = Status::standing;

  void Awake() override { instance = this; }
  // The status, or standing when the scene has no handler.
  static Status Current() { return instance ? instance->status : Status::standing; }
  static void Set(Status s) {
    if (instance)
      instance->status = s;
  }
};

}  // namespace sg::stairs
