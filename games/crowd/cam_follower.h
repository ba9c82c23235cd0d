#pragma once

#include "games/crowd/group_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

// The camera over the player's leader: it climbs and backs off as more people come into view.
class camFollower : public Component {
 public:
  Ref<GameObject> target;
  Vec2 remapDistance{9, 26};  // camera height with 0 and with 100 people in view
  Vec3 positionOffset{};
  Vec3 targetPos{};
  GroupRef data;
  float distance = 0;

  static constexpr float kFollow = 20;  // the share of the way per second

  void Start() override;
  void LateUpdate() override;
  // The height for `visible` people in view.
  float DistanceFor(int visible) const;
};

}  // namespace sg
