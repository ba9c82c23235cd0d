#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Button;
class SumoPlayer;

// One human's button, on its corner of the screen: held while a touch or the mouse holds the
// on-screen button, or while the player's action key (keyboard set) or gamepad button is down.
// Holding it is the wrestler's `PressButton`, letting go its `ButtonUp`.
class SumoButton : public Component {
 public:
  int player = 0;  // colour slot: keyboard set and gamepad
  Ref<SumoPlayer> wrestler;
  Ref<Button> button;

  void Update() override;
  void OnDisable() override;

  bool held() const { return held_; }

 private:
  bool held_ = false;
};

}  // namespace sg
