#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

// Puts game time back to normal speed (after a slow-motion or pause), for buttons and delayed
// calls by name.
class TimerManager : public Component {
 public:
  TimerManager();
  static Ref<TimerManager> Instance;
  void Start() override;
  void TimeBack();
  // Kept for scenes that bind it; slow motion is not used, so it changes nothing.
  void SlowMotion() {}
};

}  // namespace sg
