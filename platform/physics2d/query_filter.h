#pragma once

#include <cstdint>

#include "platform/core/game_object.h"
#include "platform/physics2d/box2d_link.h"
#include "platform/physics2d/collider2d.h"

namespace sg {

// Which fixtures a query may report: on a layer of the mask (the collider object's current
// layer), and not a trigger unless triggers are wanted.
struct QueryFilter {
  uint32_t layerMask = LayerMask::kEverything;
  bool hitTriggers = true;

  bool Accepts(const b2Fixture& fixture) const {
    if (fixture.IsSensor() && !hitTriggers)
      return false;
    const Collider2D* c = ColliderOf(&fixture);
    return (layerMask & LayerMask::Bit(c->gameObject().layer())) != 0;
  }
};

}  // namespace sg
