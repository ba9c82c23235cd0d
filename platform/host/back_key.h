#pragma once

#include <functional>

#include "platform/core/engine_system.h"

namespace sg {

// The Android back key is Escape on the desktop. As the host activity would, it is forwarded to
// the game as the host callback "GameExit", delivered before the next frame, unless `takesKey`
// says the screen used it first (the desktop closes an open panel with Escape).
class BackKeyForwarder final : public EngineSystem {
 public:
  std::function<bool()> takesKey;
  void BeforeUpdate() override;
};

}  // namespace sg
