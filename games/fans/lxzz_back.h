#pragma once

#include "platform/core/component.h"

namespace sg {

// The start screen's back button: to the hub (layout 1, like every game's back button).
class lxzzBack : public Component {
 public:
  lxzzBack();
  void Back();
};

}  // namespace sg
