#pragma once

#include <array>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace sg {

// Shows one of two alternative objects, each with equal chance, when its scene starts.
class RandomImage : public Component {
 public:
  std::array<Ref<GameObject>, 2> Image;
  void Start() override;
};

}  // namespace sg
