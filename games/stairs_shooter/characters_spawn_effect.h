#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/time/routine.h"

namespace sg::stairs {

class Character;

// An enemy's entrance: it slides in from the side of the screen it stands on (or drops in from
// a little above) to where it was placed.
class CharactersSpawnEffect : public Component {
 public:
  Ref<Character> currentChar;

  void Start() override;
  bool sliding() const { return sliding_; }

 private:
  Routine Slide(Vec3 start, Vec3 target, float duration);
  bool sliding_ = false;
};

}  // namespace sg::stairs
