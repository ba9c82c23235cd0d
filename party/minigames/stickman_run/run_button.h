#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Button;
class PlayerScript;

// One human's tap, on its corner of the screen: a touch or click on the on-screen button, the
// player's action key (keyboard set) or gamepad button. Each press is one `PlayerButton`.
class RunButton : public Component {
 public:
  int player = 0;  // colour slot: keyboard set and gamepad
  Ref<PlayerScript> runner;
  Ref<Button> button;

  void Update() override;
  void OnDisable() override { held_ = false; }

 private:
  bool held_ = false;
};

}  // namespace sg
