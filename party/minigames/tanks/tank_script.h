#pragma once

#include "party/minigames/tanks/tank_core.h"
#include "platform/core/ref.h"

namespace sg {

class Button;

// A human's tank. Its one control is the player's action key, gamepad button or the round
// button in the player's corner (`CornerButton`): going down calls `PlayerButton` (fire, reverse
// the spin) and `PressButton` (drive), going up calls `ButtonUp` (spin again).
class TankScript : public TankCore {
 public:
  TankScript();

  int player = 0;  // whose keyboard set and gamepad drive it (the colour slot)
  Ref<Button> CornerButton;

  void Update() override;

  void PlayerButton();
  void PressButton();
  void ButtonUp();
  // The corner button's click.
  void Tap();

 private:
  void ReadControl();

  bool held_ = false;
  bool tapped_ = false;
};

}  // namespace sg
