#include "party/minigames/car_race/race_feelers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "party/minigames/car_race/race_tags.h"
#include "platform/core/layers.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/physics2d.h"

namespace sg {

namespace {

constexpr float kFeelerAngle = 30 * kDeg2Rad;
constexpr float kTurnPerFeeler = 3;
// How far a car's collider reaches from its body's position, with a wide margin: half the
// diagonal of a car is 0.44.
constexpr float kCarReach = 1;
// More cars than a race ever holds; with more, every feeler casts its ray.
constexpr size_t kMaxOtherCars = 16;

// The feelers' two fixed turns, worked out once: every bot senses every frame.
struct Turn {
  float c, s;
  explicit Turn(float radians) : c(std::cos(radians)), s(std::sin(radians)) {}
};
const Turn kLeftTurn{kFeelerAngle};
const Turn kRightTurn{-kFeelerAngle};

Vec2 Rotate(Vec2 v, const Turn& turn) {
  return {v.x * turn.c - v.y * turn.s, v.x * turn.s + v.y * turn.c};
}

// How far `p` lies from the segment from `a` to `b`.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float t = std::clamp(Vec2::Dot(p - a, ab) / std::max(ab.SqrLength(), 1e-12f), 0.0f, 1.0f);
  return (p - (a + ab * t)).Length();
}

// `otherCars`, when given, holds every car the ray could report. Only the colliders of those
// within reach of the ray's segment can be met; when the segment crosses none of them, whatever
// the ray met first could not be a car, and it is not cast.
bool SeesCar(Vec2 from, Vec2 direction, float length, uint32_t mask,
             const std::vector<RaceFeelers::OtherCar>* otherCars) {
  const float directionLength = direction.Length();
  if (otherCars != nullptr && otherCars->size() <= kMaxOtherCars && directionLength > 1e-6f &&
      std::isfinite(length)) {
    const Vec2 to = from + direction * (length / directionLength);
    std::array<const Collider2D*, kMaxOtherCars> near{};
    size_t count = 0;
    bool unknown = false;
    for (const RaceFeelers::OtherCar& car : *otherCars) {
      if (DistanceToSegment(car.position, from, to) > kCarReach)
        continue;
      if (car.wheels == nullptr) {
        unknown = true;
        break;
      }
      near[count++] = car.wheels;
    }
    if (!unknown && !Physics2D::RayMeetsAny({near.data(), count}, from, direction, length))
      return false;
  }
  const RaycastHit2D hit = Physics2D::Raycast(from, direction, length, mask);
  return hit && hit.collider->CompareTag(race_tags::kWheels);
}

}  // namespace

RaceFeelers::Result RaceFeelers::Sense(Vec2 position, Vec2 forward, Vec2 left, Vec2 sensorPos,
                                       float sideOffset, float length, uint32_t layerMask,
                                       const std::vector<OtherCar>* otherCars) {
  const Vec2 origin = position + forward * sensorPos.x + left * sensorPos.y;
  Result r;
  if (otherCars != nullptr) {
    // Every point of either ray lies within sideOffset + length of the origin.
    const float reach = std::fabs(sideOffset) + std::fabs(length) + kCarReach;
    bool near = false;
    for (const OtherCar& car : *otherCars)
      near = near || (car.position - origin).SqrLength() <= reach * reach;
    if (!near)
      return r;
  }
  if (SeesCar(origin + left * sideOffset, Rotate(forward, kLeftTurn), length, layerMask,
              otherCars)) {
    r.avoiding = true;
    r.multiplier = kTurnPerFeeler;
  }
  if (SeesCar(origin - left * sideOffset, Rotate(forward, kRightTurn), length, layerMask,
              otherCars)) {
    r.avoiding = true;
    r.multiplier += kTurnPerFeeler;
  }
  return r;
}

uint32_t RaceFeelers::DefaultLayerMask() {
  return ~LayerMask::GetMask({race_tags::kEffectorLayer});
}

bool RaceFeelers::TouchesCar(const Collision2D& collision) {
  return collision.collider != nullptr && collision.collider->CompareTag(race_tags::kWheels);
}

}  // namespace sg
