#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {
class Rigidbody2D;
}

namespace sg::stairs {

// A coin that pops out of a hit: one coin is added the moment it appears; it jumps, falls and
// goes after 3 s.
class ChijiCoin : public Component {
 public:
  Ref<Rigidbody2D> rigid;

  void Awake() override;
  void Update() override;
};

}  // namespace sg::stairs
