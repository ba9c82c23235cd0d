#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/graphics/material.h"
#include "platform/math/vec.h"
#include "platform/time/routine.h"

namespace sg {

// A drop shadow for a sprite: a child "shadow" drawing the caster's sprite in translucent black
// one sorting order below it, kept at the caster's position plus `offset` after every frame (so
// it stays put in world space while the caster turns or scales). Needs a SpriteRenderer on its
// object; without one it does nothing.
class Spriteshadow : public Component {
 public:
  MaterialPtr Mat;
  Vec2 offset{-0.01f, -0.01f};
  static constexpr uint8_t kShadowAlpha = 70;  // of 255

  void Start() override;
  GameObject* shadow() const { return shadow_.get(); }

 private:
  Routine Follow();
  Ref<GameObject> shadow_;
};

}  // namespace sg
