#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Rigidbody2D;
class SoccerGameController;

// The ball: kicked away from the footballer that runs into it, and a goal for the other side
// when it enters a goal mouth ("RedTeam" is the red team's goal, so a blue goal).
class BallScript : public Component {
 public:
  Ref<Rigidbody2D> rb;
  float force = 5;  // the kick a footballer's touch gives
  Ref<SoccerGameController> SGC;

  void Awake() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace sg
