#pragma once

#include "platform/core/component.h"

namespace sg {

// A jump zone: a trigger volume tagged "Jump". A bot entering it jumps with this probability.
class JumpTrigger : public Component {
 public:
  int probability = 100;  // percent
};

}  // namespace sg
