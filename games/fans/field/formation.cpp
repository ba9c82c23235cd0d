#include "games/fans/field/formation.h"

#include <cmath>

namespace sg::fans_field {

namespace {
constexpr int kSlots = 230;

std::vector<Vec2> BuildFormation() {
  std::vector<Vec2> slots;
  for (int ring = 0; int(slots.size()) < kSlots; ++ring) {
    const float radius = kFirstRing + kRingStep * float(ring);
    const int count = int(2 * kPi * radius / kFanSpacing);
    // Every ring starts behind the character (towards the camera) and fills both sides in turn,
    // so a small following already looks like a crowd rather than an arc.
    for (int i = 0; i < count && int(slots.size()) < kSlots; ++i) {
      const int side = (i % 2 == 0) ? 1 : -1;
      const float angle = -kPi / 2 + float(side) * float((i + 1) / 2) * (2 * kPi / float(count)) +
                          (ring % 2 ? kPi / float(count) : 0);
      slots.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
  }
  return slots;
}
}  // namespace

const std::vector<Vec2>& Formation() {
  static const std::vector<Vec2> slots = BuildFormation();
  return slots;
}

}  // namespace sg::fans_field
