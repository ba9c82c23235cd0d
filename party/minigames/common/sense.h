#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/layers.h"
#include "platform/core/ref.h"

namespace sg {

class Rigidbody2D;

// A bot's proximity sensor (tanks' turrets, bumper cars, soccer): every frame it looks for the
// nearest collider within `checkRadius` on `CheckLayers` and keeps the physics body of that
// collider's object in `Puck`. When nothing is in range, `Puck` keeps what it last found (it
// reads null once that object is destroyed).
class Sense : public Component {
 public:
  float checkRadius = 1;
  uint32_t CheckLayers = LayerMask::kEverything;
  Ref<Rigidbody2D> Puck;

  void Update() override;
};

}  // namespace sg
