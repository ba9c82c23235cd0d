#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg::stairs {

class Stairs;

// Places flights one above the other, alternating sides: the first at x = XPositionLeft as
// built, the next at x = XPositionRight mirrored, each starting where the one below ends.
class StairsSpawner : public Component {
 public:
  float XPositionLeft = 0.5f;
  float XPositionRight = -0.5f;
  float lastYposition = -3.1f;
  Ref<Stairs> lastSpawnedStair;
  bool directionTrigger = false;

  void SpawnNewStair(int count);
  // The side the next flight goes to: true for the mirrored one.
  bool getDirection() const { return directionTrigger; }

 private:
  void SpawnOne();
};

}  // namespace sg::stairs
