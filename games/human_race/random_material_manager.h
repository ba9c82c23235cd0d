#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/graphics/material.h"

namespace sg {

// Gives the course its random colours when the level starts: one platform material for the
// platforms, an independently drawn one for the lines, and a background material.
class RandomMaterialManager : public Component {
 public:
  std::vector<MaterialPtr> platformMaterials;
  std::vector<MaterialPtr> backgroundMaterials;

  void Start() override;
};

}  // namespace sg
