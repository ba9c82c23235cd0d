#pragma once

#include "platform/core/component.h"

namespace sg {

// Makes sure its scene can talk to the host: when the scene starts it adds a host bridge to the
// main camera if that has none.
class ShowAds : public Component {
 public:
  void Start() override;
};

}  // namespace sg
