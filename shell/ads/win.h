#pragma once

#include "platform/core/component.h"

namespace sg {

// On a result screen: asks the host for an interstitial advert when its scene starts, through
// the bridge on "Main Camera".
class Win : public Component {
 public:
  void Start() override;
};

}  // namespace sg
