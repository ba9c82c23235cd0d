#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace sg {

// Confetti raining over the podium for as long as it shows: each child falls and spins, and
// starts again at the top once it is below `bottom`.
class PodiumConfetti : public Component {
 public:
  float top = 4, bottom = -12;
  float fallSpeed = 2.5f;

  void Start() override;
  void Update() override;

 private:
  std::vector<float> speeds_;
  std::vector<Vec3> spins_;
};

}  // namespace sg
