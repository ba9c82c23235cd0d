#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

// A level-building aid: with createPath set, each SpawnJumpTrigger drops a jump zone where
// `playerPoint` stands, under an object named "pathJump".
class PathCreatorJump : public Component {
 public:
  PathCreatorJump();

  bool createPath = false;
  Prefab jumpTrigger;
  Ref<GameObject> playerPoint;
  Ref<GameObject> pathJump;

  void Start() override;
  void SpawnJumpTrigger();
};

}  // namespace sg
