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
#include <utility>
#include <vector>

#include "platform/core/ref.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/detail/layer_matrix.h"
#include "platform/physics3d/detail/records.h"

namespace sg::physics3d {

class ContactTracker {
 public:
  // Reads what touches after a step, then delivers the events.
  void Update(btDispatcher& dispatcher, const LayerMatrix& layers);

 private:
  using Key = std::pair<uint64_t, uint64_t>;
  // The pairs touching after one step, in key order, with their contact points in one array.
  // Both generations keep their storage from step to step.
  struct Pair {
    Key key;
    Ref<Collider> a, b;  // a was created first
    bool trigger = false;
    bool awake = false;
    bool aIsController = false, bIsController = false;  // they hear their own moves instead
    Vec3 relativeVelocity{};                            // b's velocity minus a's
    uint32_t first = 0, count = 0;  // its points: seen from a, normals point towards a
  };
  struct Generation {
    std::vector<Pair> pairs;
    std::vector<ContactPoint> points;
  };
  // One manifold point, before the points are grouped by pair.
  struct Found {
    Key key;
    ColliderRecord* a;
    ColliderRecord* b;
    bool awake;
    ContactPoint point;
  };
  enum class Phase { kEnter, kStay, kExit };
  struct Event {
    Phase phase;
    bool fromNow;  // the pair is in `now_` (else in `touching_`)
    uint32_t index;
  };

  void Gather(btDispatcher& dispatcher, const LayerMatrix& layers);
  void Deliver(Phase phase, const Pair& pair, const ContactPoint* points);

  Generation touching_, now_;
  std::vector<Found> found_;
  std::vector<Event> events_;
  Collision scratch_;  // what one side hears, rebuilt for each event
};

}  // namespace sg::physics3d
