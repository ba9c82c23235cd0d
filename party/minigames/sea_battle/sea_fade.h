#pragma once

#include "platform/core/component.h"

namespace sg {

// A splash, an explosion or a wreck: its sprites grow by `grow` and fade out over `lifetime`,
// then it removes itself.
class SeaFade : public Component {
 public:
  float lifetime = 0.8f;
  float grow = 1.6f;  // scale at the end

  void Start() override;
  void Update() override;

 private:
  float age_ = 0;
};

}  // namespace sg
