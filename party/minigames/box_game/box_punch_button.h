#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Boxplayer;
class Button;

// One human's punch, on its corner of the screen: every new press of the on-screen button (a
// touch or the mouse), of the player's action key (keyboard set) or of the gamepad's action
// button is one `PressButton`. Holding does not punch again.
class BoxPunchButton : public Component {
 public:
  int player = 0;  // colour slot: keyboard set and gamepad
  Ref<Boxplayer> character;
  Ref<Button> button;

  void Update() override;
  void OnDisable() override { held_ = false; }

 private:
  bool held_ = false;
};

}  // namespace sg
