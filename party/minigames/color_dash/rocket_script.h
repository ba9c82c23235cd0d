#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"

namespace sg {

// One rocket of a launch. It leaves its launch when it wakes (a launch holds several, each
// pointing its own way), flies along its local x at `Speed` and is removed after `LifeTime`.
// The first player it touches is stunned (`ColorPlayer::MoveOff`), with `DizzyStars` circling
// it, a `SmallExplosion` where it struck, and the rocket is gone; any player can be hit, the one
// who took the box too. A rocket that reaches the floor's border ("Wall") is removed there: past
// it there is nobody to hit.
class RocketScript : public Component {
 public:
  Prefab SmallExplosion;
  Prefab DizzyStars;
  float LifeTime = 10;
  float Speed = 9;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  bool spent_ = false;
};

}  // namespace sg
