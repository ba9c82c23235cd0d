#pragma once

#include "platform/core/component.h"

namespace sg {

// The bonus button of the start screen (the start screen shows it only while the host offers
// rewarded videos): a watched video (request 7) gives the next match a bonus fan.
class VideoRewardScripts : public Component {
 public:
  VideoRewardScripts();
  void Watch();
};

}  // namespace sg
