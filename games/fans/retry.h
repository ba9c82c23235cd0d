#pragma once

#include "platform/core/component.h"

namespace sg {

// The end screens' retry button: a new match.
class retry : public Component {
 public:
  retry();
  void retryy();
};

}  // namespace sg
