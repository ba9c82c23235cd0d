#pragma once

#include <string>

#include "platform/core/prefab.h"
#include "platform/math/color.h"

namespace sg {

// Something going up: a star of flame round a bright core that swells from `startSize` to
// `endSize` and fades over `lifeTime` (a SwellFade), with the explosion sound when `sound` says
// so. The car race's and bumper cars' knocked-out cars, the tanks' shells and stars.
struct FlameBurst {
  std::string name = "Explosion";
  Color flame = Color::Rgb8(255, 150, 40);
  float startSize = 0.6f;
  float endSize = 2.4f;
  float lifeTime = 0.8f;
  int sortingOrder = 0;  // the flame's; the core draws just above it
  bool sound = true;
};

Prefab FlameBurstPrefab(const FlameBurst& burst);

}  // namespace sg
