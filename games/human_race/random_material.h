#pragma once

#include "platform/core/component.h"

namespace sg {

enum class Meshes { platforms = 0, lines = 1, background = 2 };

// Marks a course piece that the level's RandomMaterialManager colours when the level starts.
class RandomMaterial : public Component {
 public:
  Meshes meshType = Meshes::platforms;
};

}  // namespace sg
