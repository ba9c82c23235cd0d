#pragma once

#include "platform/core/engine_system.h"

namespace sg {

// The Android back key is Escape on the desktop. As the host activity would, it is forwarded to
// the game as the host callback "GameExit", delivered before the next frame.
class BackKeyForwarder final : public EngineSystem {
 public:
  void BeforeUpdate() override;
};

}  // namespace sg
