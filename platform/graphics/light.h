#pragma once

#include "platform/core/component.h"
#include "platform/math/color.h"

namespace sg {

enum class LightType { kDirectional };

// A sun shining along its transform's +z. The renderer uses the first enabled light in scene
// order; a scene without one gets a soft default sun from above, so nothing is ever black.
class Light : public Component {
 public:
  LightType type = LightType::kDirectional;
  Color color = Color::White();
  float intensity = 1;  // 1 is the default sun's strength
};

}  // namespace sg
