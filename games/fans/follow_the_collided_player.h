#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/graphics/material.h"
#include "platform/math/vec.h"
#include "platform/time/routine.h"

namespace sg {

class BoxCollider;
class ControlScript;
class MeshRenderer;

// A fan: it hops where it stands until a character touches it, then trails that character in
// its formation slot, in its colour. A following fan cannot be collected by anyone else; it
// changes character only when its character is eaten.
class FollowTheCollidedPlayer : public Component {
 public:
  Ref<GameObject> target;  // the character it follows
  bool follow = false;
  Vec2 CurrentOffset;        // its formation offset (x, z)
  Ref<MeshRenderer> Myrend;  // its colour is the fan's "main texture"

  // Scene data: what hops, what takes the collector's colour, what collectors touch.
  Ref<GameObject> hopper;
  std::vector<Ref<MeshRenderer>> dyed;
  Ref<BoxCollider> box;

  // Heights of a hop (the field's surface is the rest height).
  static constexpr float kRestHeight = -3.72f;
  static constexpr float kHopHeight = -2;

  void Start() override;
  void OnTriggerEnter(Collider& other) override;
  void FixedUpdate() override;

  // The fan's colour, compared by identity with a character's.
  const MaterialPtr& mainTexture() const;
  // Joins `character` in its next slot (the collection and transfer steps alike).
  void JoinCharacter(ControlScript& character, GameObject& touchingPart);
  // The player was eaten: it stays where it is, in the colour it has, free again.
  void StopFollowing();

 private:
  Routine Hop();
  void Dye(const MaterialPtr& material);
};

}  // namespace sg
