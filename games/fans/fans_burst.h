#pragma once

#include "platform/core/component.h"
#include "platform/time/routine.h"

namespace sg {

// The burst where a character is eaten: its pieces (the object's children) fly apart and
// shrink, in real time, so that the eaten player's burst plays over the frozen end too; then it
// removes itself.
class FansBurst : public Component {
 public:
  float seconds = 0.7f;
  float reach = 2.5f;

  void Start() override;

 private:
  Routine RemoveAfterwards();
};

}  // namespace sg
