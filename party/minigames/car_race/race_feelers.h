#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/vec.h"

namespace sg {

class Collider2D;
struct Collision2D;

// The bots' two feelers: short rays from the front corners of a car, turned 30 degrees out to
// either side of its heading, that notice other cars (colliders tagged "Wheels"). A car that
// feels another turns to `multiplier` times its bearing to the waypoint: 3 for one feeler, 6 for
// both.
class RaceFeelers {
 public:
  struct Result {
    bool avoiding = false;
    float multiplier = 0;
  };
  // Another car: where its body is, and its collider tagged "Wheels" (null when not known).
  struct OtherCar {
    Vec2 position;
    const Collider2D* wheels = nullptr;
  };

  // `forward` is the car's heading and `left` the direction to its left (both unit vectors);
  // `sensorPos` is the feelers' origin in those axes (x ahead, y to the left); `sideOffset` how
  // far each feeler starts to the side of it.
  // `otherCars`, when given, holds every other car: with none of them within reach of the
  // feelers no ray can meet a car, and none is cast; a feeler whose segment crosses none of their
  // colliders casts no ray either (whatever it met first, it could not be a car).
  static Result Sense(Vec2 position, Vec2 forward, Vec2 left, Vec2 sensorPos, float sideOffset,
                      float length, uint32_t layerMask,
                      const std::vector<OtherCar>* otherCars = nullptr);
  // Every layer but "Effector" (the track's triggers).
  static uint32_t DefaultLayerMask();
  // Whether a contact is with another car (a collider tagged "Wheels").
  static bool TouchesCar(const Collision2D& collision);
};

}  // namespace sg
