#pragma once

#include "party/framework/party_participant.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class Rigidbody2D;

// A bot that steers by itself towards (seek) or away from (flee) a target, every physics step:
// it adds the acceleration × the step to its velocity and caps the speed. It moves its object's
// Rigidbody2D when it has one (walls stop it), else its transform. While its movement flag
// (`IsSMove`, switched by the match) is off it stands still.
class SteeringBody : public PartyParticipant {
 public:
  enum class Behaviour { kSeek, kFlee };

  Behaviour behaviour = Behaviour::kFlee;
  Ref<GameObject> target;  // what to seek or flee; none: coast and slow down by the body's drag
  float maxAcceleration = 10;
  float maxVelocity = 3.5f;

  void FixedUpdate() override;
  Vec2 velocity() const { return velocity_; }
  // The speed cap applied in the last step (the figure runs flat out).
  bool atMaxSpeed() const { return atMaxSpeed_; }

 private:
  Vec2 velocity_{};
  bool atMaxSpeed_ = false;
};

}  // namespace sg
