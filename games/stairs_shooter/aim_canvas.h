#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {
class Image;
}

namespace sg::stairs {

// The aim gauge: a radial fill over the gun that shows how far it has tilted, filling from the
// side the climber shoots toward.
class AimCanvas : public Component {
 public:
  static Ref<AimCanvas> instance;
  float yOffset = 1;
  Ref<Image> aimImage;
  float aimCirlceScale = 1;

  void Awake() override { instance = this; }
  void LateUpdate() override;
};

}  // namespace sg::stairs
