#pragma once

#include "platform/core/component.h"

namespace sg {

// Marks a scene whose game is not built yet. Such a scene shows its name and "not built yet"
// and offers a way back; it never pretends to be the game.
class StandIn : public Component {
 public:
  static bool IsActive();
};

}  // namespace sg
