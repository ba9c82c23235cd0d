#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class NinjaGameController;

// A box on the field, named after the spawn point it took. It leaves once: opened by a ninja
// (`Take`) or, `LifeTime` seconds after it appeared, with a puff (`StarObject`). Either way the
// controller's count drops and the point is free again.
class RocketBox : public Component {
 public:
  RocketBox();

  float LifeTime = 8;
  Prefab StarObject;
  Ref<NinjaGameController> controller;

  void Start() override;
  // Opens the box; false when it has already gone (a second head in the same step).
  bool Take();
  void Expire();
  bool gone() const { return gone_; }

 private:
  void Leave();
  bool gone_ = false;
};

}  // namespace sg
