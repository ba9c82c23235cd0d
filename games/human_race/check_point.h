#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class CharacterMovement;

// A checkpoint volume along the course. It carries no behaviour: the race manager numbers the
// checkpoints in list order when the level starts.
class CheckPoint : public Component {
 public:
  int ID = 0;
  Ref<CharacterMovement> myCharacter;  // nothing reads it
};

}  // namespace sg
