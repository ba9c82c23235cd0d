#pragma once

#include "platform/core/component.h"

namespace sg {

// The "unlock a new game" button: asks the host for rewarded video 15, which grants nothing.
class UnLockNewGame : public Component {
 public:
  UnLockNewGame();
  static constexpr int kRequest = 15;
  void UnLock();
};

}  // namespace sg
