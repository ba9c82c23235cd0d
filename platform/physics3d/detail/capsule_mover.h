#pragma once

// The collide-and-slide behind CharacterController::Move. Internal to platform/physics3d.
//
// A move runs in three passes over Bullet's convex sweeps, with a capsule inflated by the skin
// width (so the real capsule keeps that much free space):
//   1. up: the upward part of the motion, plus the step offset when walking on ground;
//   2. side: the horizontal part, sliding along what it hits. Walkable slopes are climbed by
//      sliding along their plane; steeper surfaces and walls are slid along horizontally only;
//   3. down: the downward part plus whatever the step lifted, stopping on walkable ground and
//      sliding down steeper slopes.
// A step that ends on a too-steep surface is taken back and the move is redone without it, so
// steps never climb steep slopes. Before moving, the capsule is pushed out of anything it
// overlaps (a platform that moved into it, a spawn inside a wall).
#include <btBulletCollisionCommon.h>

#include <vector>

#include "platform/physics3d/character_controller.h"
#include "platform/physics3d/detail/bullet_scene.h"
#include "platform/physics3d/detail/records.h"

namespace sg::physics3d {

struct MoveOutcome {
  Vec3 center{};
  CollisionFlags flags = CollisionFlags::kNone;
  std::vector<ControllerColliderHit> hits;  // first touch of each collider, in touch order
};

class CapsuleMover {
 public:
  // The controller's capsule in world units (its transform's scale applied).
  struct CapsuleSize {
    float radius;
    float cylinder;  // height of the straight part
  };

  CapsuleMover(BulletScene& scene, CharacterController& controller);
  // `center` is the capsule's world centre; `motion` the displacement asked for.
  MoveOutcome Move(Vec3 center, Vec3 motion, bool wasGrounded);

 private:
  struct Sweep {
    bool hit = false;
    float fraction = 1;
    btVector3 normal{0, 0, 0};
    btVector3 point{0, 0, 0};
    ColliderRecord* collider = nullptr;
  };
  struct Attempt {
    btVector3 center;
    CollisionFlags flags = CollisionFlags::kNone;
    std::vector<Sweep> touches;
    bool endedOnSteep = false;
  };

  CapsuleMover(BulletScene& scene, CharacterController& controller, CapsuleSize size);

  Sweep Cast(const btVector3& from, const btVector3& to) const;
  btVector3 Recover(btVector3 center) const;
  Attempt Run(btVector3 center, btVector3 horizontal, float vertical, float stepUp) const;
  btVector3 SlideSide(btVector3 center, btVector3 motion, Attempt& out) const;
  btVector3 SlideDown(btVector3 center, float distance, Attempt& out) const;
  bool Accepts(const ColliderRecord& c) const;
  bool MayAccept(const btCollisionObject& object) const;

  friend class MoverSweepCallback;
  friend class MoverContactCallback;

  BulletScene& scene_;
  CharacterController& controller_;
  const ColliderRecord* self_;
  btCapsuleShape sweepShape_;
  btCapsuleShape probeShape_;
  btVector3 sweepBoxMin_, sweepBoxMax_;  // the sweep capsule's box about its centre
  float cosSlope_;
};

}  // namespace sg::physics3d
