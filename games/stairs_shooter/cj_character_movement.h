#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/time/routine.h"

namespace sg::stairs {

class Character;

// A figure's climb up one flight: a hop onto each step, bottom to top, turning round on the last
// one because the next flight runs the other way.
class CJCharacterMovement : public Component {
 public:
  Ref<Character> currentChar;
  int currentStair = 1;  // the flight this figure climbs next
  bool isClimbing = false;
  float jumpHeight = 0.7f;
  float jumpTime = 0.1f;

  CJCharacterMovement();
  void Awake() override;
  // Ignored while climbing, and for the player unless the status is standing.
  void ClimbStairs();
  void FlipCharacter();

 private:
  Routine Climb();
  Routine Hop(Vec3 from, Vec3 to);
  bool dead() const;
};

}  // namespace sg::stairs
