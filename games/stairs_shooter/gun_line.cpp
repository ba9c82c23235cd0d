#include "games/stairs_shooter/gun_line.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace sg::stairs {

Ref<GunLine> GunLine::instance;

float GunLine::LengthFor(float zDegrees) const {
  // The tilt either way: a gun that sweeps downward in its own frame (the mirrored side) grows
  // its line just as one that sweeps upward.
  const float tilt = std::fabs(DeltaAngle(0, zDegrees));
  const float t = maxZDegreeParent > 0 ? Clamp01(tilt / maxZDegreeParent) : 0;
  return LerpUnclamped(startingX, startingX + maxXOffset, t);
}

void GunLine::Update() {
  Transform* parent = rotating ? &rotating->transform() : transform().parent();
  if (parent == nullptr)
    return;
  Vec3 scale = transform().localScale();
  scale.x = LengthFor(parent->localEulerAngles().z);
  transform().SetLocalScale(scale);
  if (!recorded_) {
    startingPosition = transform().localPosition();
    recorded_ = true;
  }
  transform().SetLocalPosition(startingPosition + Offset);
}

}  // namespace sg::stairs
