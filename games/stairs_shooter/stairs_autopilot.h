#pragma once

#include "platform/core/component.h"

namespace sg::stairs {

// The bot that plays for the player under --autopilot: it presses play on the main menu and
// fires when the aim line, followed from the muzzle, meets an enemy's head.
class StairsAutopilot : public Component {
 public:
  float menuDelay = 0.5f;  // seconds on the main menu before it presses play
  float reach = 20;        // how far along the aim it looks

  void Update() override;
  // Whether the aim from the muzzle meets a head now.
  bool AimMeetsHead() const;

 private:
  float onMenu_ = 0;
};

}  // namespace sg::stairs
