#pragma once

#include <functional>

#include "platform/core/component.h"
#include "platform/core/prefab.h"

namespace sg {

// A box on the floor that removes itself `LifeTime` seconds after it starts, leaving a
// `StarObject` puff where it stood (color dash's colour and rocket boxes, the ninja game's
// rocket boxes). Whoever placed the box hears of the expiry through `onExpired`, just before the
// removal, so that it can count the box off and free its spawn point. A box taken before its
// time is removed by the taker and never expires.
class BoxLifeTime : public Component {
 public:
  BoxLifeTime();

  float LifeTime = 5;
  Prefab StarObject;
  bool isRocketBox = false;  // which of its placer's counts the box belongs to
  std::function<void(const BoxLifeTime&)> onExpired;

  void Start() override;
  // The scheduled end (reached by name from its timer).
  void Expire();

  bool expired() const { return expired_; }

 private:
  bool expired_ = false;
};

}  // namespace sg
