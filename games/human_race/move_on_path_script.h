#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class TransformPathScript;

// Follows a waypoint path in a loop at a steady speed: once within ReachDistance of a waypoint it
// heads for the next, and after the last one for the first again.
class MoveOnPathScript : public Component {
 public:
  Ref<TransformPathScript> PathToFollow;
  int CurrentWayPointID = 0;
  float speed = 2;
  float ReachDistance = 1;
  bool IsMove = true;
  Vec3 LastPos{};

  void Start() override;
  void Update() override;
};

}  // namespace sg
