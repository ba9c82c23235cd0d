#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class CharacterMovement;

// Counts a runner's finish-line crossings (entries into the trigger tagged "Finish") and reports
// each one to the race.
class PlaceTracker : public Component {
 public:
  int lapLife = 0;
  Ref<CharacterMovement> myCharacter;

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sg
