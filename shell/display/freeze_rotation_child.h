#pragma once

#include "platform/core/component.h"
#include "platform/math/quat.h"
#include "platform/time/routine.h"

namespace sg {

// Keeps its object at the world rotation it had when its scene started, whatever its parent
// does: the rotation is put back after every frame.
class freezeRotationChild : public Component {
 public:
  Quat rotation;  // the world rotation at start
  void Start() override;

 private:
  Routine Hold();
};

}  // namespace sg
