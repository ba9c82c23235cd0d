#pragma once

#include "platform/core/component.h"

namespace sg {

// Counts the visits of its scene towards the rating prompt ("RateCount"): stages 0 and 1 count
// up, 2 (ask now) stays, 3 (never ask again) is left alone.
class CheckRate : public Component {
 public:
  int RateCount = 0;  // the stage read when the scene started
  void Start() override;
};

}  // namespace sg
