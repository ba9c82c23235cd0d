#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class NinjaScript;

// The part of a ninja that opens boxes (its head). Touching a box releases a burst of
// throwing stars from the head and a spark at the box; the box goes and frees its point. A box
// is opened once, however many heads reach it in the same step.
class ChildScript : public Component {
 public:
  Prefab starBurst;  // this ninja's stars (on its own star layer, so they leave it unharmed)
  Prefab spark;
  Ref<NinjaScript> ninja;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace sg
