#pragma once

#include <memory>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/graphics/material.h"
#include "platform/math/color.h"

namespace sg {

class Indicator;

// One group of the crowd match. Records are shared, never copied: a follower, its leader and the
// group's marker all hold the same record, and a follower changes group by holding another.
struct GroupData {
  std::string LeaderName;
  MaterialPtr leaderMaterial;
  // Followers in the group. A group can be eliminated only once this reaches 0, and stealing
  // from an eliminated group takes it below 0.
  int GroupCount = 1;
  int KillCount = 0;
  Ref<GameObject> groupLeader;
  int groupId = 0;
  Ref<Indicator> indicatorInstance;
  bool isDead = false;
  int PhysicsLayerID = 0;
  Color groupColor = Color::White();
};

using GroupRef = std::shared_ptr<GroupData>;

}  // namespace sg
