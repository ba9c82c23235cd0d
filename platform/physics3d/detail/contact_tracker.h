#pragma once

// Turns Bullet's contact manifolds, which only say what touches now, into enter/stay/exit events.
// Internal to platform/physics3d.
//
// Rules:
// - Pairs are pairs of colliders (a body's compound children count one by one). Each pair gets
//   at most one event per step: enter when it starts touching, stay while it goes on, exit the
//   step after it stopped.
// - Events go out after the step, ordered by the pair's colliders' creation order (the lower
//   instance id first, then the other). Within a pair the earlier-created collider's side hears
//   first.
// - Each side hears through the components of the collider's object, then through those of its
//   body's object when that is another object. Components that are disabled still hear (so they
//   can re-enable themselves); components and objects waiting to be destroyed, and inactive
//   objects, do not.
// - A pair with a trigger reports OnTrigger* to both sides; otherwise OnCollision*, except to a
//   character controller (which hears OnControllerColliderHit from its own moves instead).
// - Stay is not sent while both sides sleep (or one sleeps and the other is static).
// - When a collider leaves the world (disabled, deactivated, destroyed) the other side gets the
//   exit; the one that left hears nothing more.
#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/ref.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/detail/layer_matrix.h"

namespace sg::physics3d {

class ContactTracker {
 public:
  // Reads what touches after a step, then delivers the events.
  void Update(btDispatcher& dispatcher, const LayerMatrix& layers);

 private:
  struct Pair {
    Ref<Collider> a, b;  // a was created first
    bool trigger = false;
    bool awake = false;
    Vec3 relativeVelocity{};             // b's velocity minus a's
    std::vector<ContactPoint> contacts;  // seen from a: normals point towards a
  };
  enum class Phase { kEnter, kStay, kExit };
  using Key = std::pair<uint64_t, uint64_t>;

  std::map<Key, Pair> Gather(btDispatcher& dispatcher, const LayerMatrix& layers) const;
  static void Deliver(Phase phase, const Pair& pair);

  std::map<Key, Pair> touching_;
};

}  // namespace sg::physics3d
