#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace sg {

// The ring on the floor under the player's character: it keeps its own height and follows the
// player's x and z, from 0.8 s after the arena starts (when the character stands).
class FollowOurPlayer : public Component {
 public:
  Ref<GameObject> player;

  void Awake() override;
  void Update() override;

 private:
  Routine Find();
};

}  // namespace sg
