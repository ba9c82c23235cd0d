#pragma once

#include <string>
#include <vector>

#include "platform/graphics/material.h"

namespace sg {

// A data asset: names and skins that RandomCharacter draws from.
struct RandomCharacterData {
  std::vector<std::string> names;
  std::vector<MaterialPtr> skins;
};

}  // namespace sg
