#pragma once

#include "platform/core/component.h"

namespace sg {

// A car of the traffic: it drives along its own up at `Speed` every frame and leaves the scene
// once it has driven `Range` (its lane's length past the far edge), so no car piles up off
// screen.
class StreetCarScript : public Component {
 public:
  float Speed = 3;   // units per second
  float Range = 20;  // units driven before it leaves

  void Update() override;

  float driven() const { return driven_; }

 private:
  float driven_ = 0;
};

}  // namespace sg
