#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg::stairs {

// The aim line: it grows longer as the gun tilts up, from `startingX` at level to
// `startingX` + `maxXOffset` at `maxZDegreeParent` degrees, and sits at its recorded place plus
// `Offset`.
class GunLine : public Component {
 public:
  static Ref<GunLine> instance;
  float startingX = 2.5f;
  float maxXOffset = 1;
  Vec3 Offset;
  Vec3 startingPosition;
  float maxZDegreeParent = 45;
  float aimCirlceScale = 1;
  Ref<GameObject> rotating;  // the gun whose tilt the line follows

  void Awake() override { instance = this; }
  void Update() override;
  // The line's length for a gun tilted `zDegrees` (0..360).
  float LengthFor(float zDegrees) const;

 private:
  bool recorded_ = false;
};

}  // namespace sg::stairs
