#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {
class ParticleSystem;
}

namespace sg::stairs {

// A blood burst: its drops take the colour the volley bookkeeping chose for it (white for a
// headshot, the figure's blood otherwise).
class HitPlayerParticle : public Component {
 public:
  Ref<ParticleSystem> particles;
  void Awake() override;
};

// A muzzle flash, turned round when it is placed right of the middle.
class GunShotParticle : public Component {
 public:
  void Start() override;
};

}  // namespace sg::stairs
