#pragma once

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace sg {

// The "+N" label cloned at a total label when a colour wins points: it rises, fades out and
// removes itself.
class FloatingPoints : public Component {
 public:
  float rise = 150;       // reference units over the lifetime
  float lifetime = 1.4f;  // seconds

  void Start() override;
  void Update() override;

 private:
  Vec2 start_{};
  float age_ = 0;
};

}  // namespace sg
