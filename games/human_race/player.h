#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/graphics/material.h"

namespace sg {

// The player's runner in a level: it takes the player's name and colour when the level starts.
// A locked stored colour gives the first colour.
class Player : public Component {
 public:
  Ref<GameObject> body;
  Ref<GameObject> clothing;
  Ref<GameObject> hair;
  std::vector<MaterialPtr> materials;

  void Start() override;
  // The colour index a runner gets: the stored one when unlocked, otherwise 0.
  static int ChosenColorIndex();
};

}  // namespace sg
