#pragma once

#include "platform/core/component.h"
#include "platform/time/routine.h"

namespace sg {

// The party collection's title scene: landscape, the collection's light gravity, and after 3.5 s
// of game time on to the menu.
class Intro : public Component {
 public:
  static constexpr float kWaitSeconds = 3.5f;
  void Start() override;

 private:
  Routine WaitThenOpenMenu();
};

}  // namespace sg
