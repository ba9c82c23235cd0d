/*
 * Vector arithmetic without state: Seek and Flee give an acceleration of fixed length, which the
 * caller passes to Integrate for the new velocity.
 */
#include "party/minigames/common/steering.h"

#include <cmath>

namespace sg::steering {

namespace {
Vec2 Towards(Vec2 from, Vec2 to, float length) {
  const Vec2 d = to - from;
  const float distance = std::sqrt(d.x * d.x + d.y * d.y);
  // Points this close give no usable direction, and dividing by a zero distance would spoil the
  // result.
  if (distance < 1e-6f)
    return {};
  return d * (length / distance);
}
}  // namespace

Vec2 Seek(Vec2 position, Vec2 target, float maxAcceleration) {
  return Towards(position, target, maxAcceleration);
}

Vec2 Flee(Vec2 position, Vec2 threat, float maxAcceleration) {
  return Towards(threat, position, maxAcceleration);
}

Vec2 Integrate(Vec2 velocity, Vec2 acceleration, float dt, float maxSpeed, bool* capped) {
  Vec2 v = velocity + acceleration * dt;
  const float speed = std::sqrt(v.x * v.x + v.y * v.y);
  const bool over = speed > maxSpeed && speed > 0;
  // Scaling keeps the direction: (3, 4) with a cap of 2.5 becomes (1.5, 2).
  if (over)
    v = v * (maxSpeed / speed);
  if (capped != nullptr)
    *capped = over;
  return v;
}

}  // namespace sg::steering
