#pragma once

#include "platform/core/component.h"

namespace sg {

// A background layer of the stickman run: it moves itself along its local x by `Speed` units a
// second every frame. Layers that move a little slower than the camera seem to drift back
// slowly, the farther the slower; the race sets the speeds when the camera starts and stops.
class BackgroundScroll : public Component {
 public:
  float Speed = 0;

  void Update() override;
};

}  // namespace sg
