#pragma once

#include "platform/core/component.h"
#include "platform/math/vec.h"

namespace sg {

// One piece of a death explosion or a celebration burst: it flies off on its own ballistic arc,
// spins and shrinks away. It has no collider, so no piece ever blocks a runner.
class ExplosionPiece : public Component {
 public:
  Vec3 velocity{};     // units/s, at start
  Vec3 spin{};         // degrees/s
  float gravity = 20;  // units/s²
  float shrinkSeconds = 1.2f;

  void Start() override;
  void Update() override;

 private:
  Vec3 startScale_{1, 1, 1};
  float age_ = 0;
};

}  // namespace sg
