#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg::stairs {

// One bullet of the player's volley. It flies straight on and ends on the first object it
// meets that is tagged as a head, a body, ground ("Untagged") or the bounds of the play area.
// A bullet that meets none of them still ends, as a miss, once it has left the view or flown
// for `maxLifetime`, so that its volley always completes.
class Bullet : public Component {
 public:
  float damage = 0;
  Vec3 direction;
  Vec3 orientation;
  float bulletSpeed = 10;
  Prefab GunshotParticle;
  Ref<GameObject> gunTransform;
  bool removed = false;
  float maxLifetime = 3;
  float viewMargin = 1;  // units beyond the camera's view before a bullet counts as gone

  void SetUp(float dmg, Vec3 dir, float YSpread, GameObject* origin);
  void Update() override;
  void OnCollisionEnter2D(const Collision2D& collision) override;
  // Ends the bullet (deactivated, then destroyed).
  void Remove();

 private:
  bool OutOfView() const;
  float age_ = 0;
};

}  // namespace sg::stairs
