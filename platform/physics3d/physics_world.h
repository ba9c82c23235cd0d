#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/engine_system.h"

namespace sg {
class Collider;
class Joint;
class Rigidbody;
}  // namespace sg

namespace sg::physics3d {

class BulletScene;

// Time spent inside Bullet (stepping, broadphase updates and the narrow-phase calls of queries,
// the mover's included), for benchmarks and profiling. Only Bullet's own calls are timed: the
// loops that choose what to hand them (query candidates, the mover's passes) are ours. The small
// callbacks Bullet makes into our code from inside a call (hit collectors, pair filters) are
// counted with the call. Times are measured from the first ResetStats on (a benchmark's): the
// clock read around every call costs the game a few percent of a frame otherwise.
struct PhysicsStats {
  double bulletSeconds = 0;
  double stepSeconds = 0;  // the part of bulletSeconds spent stepping the simulation
  uint64_t bulletCalls = 0;
  uint64_t steps = 0;
};

// The engine system that owns the 3D physics world (Bullet). Created on first use by the first
// collider or body; one per engine. Each fixed step, in order:
//   1. bring the world up to date with the components and transforms (SyncTransforms);
//   2. apply gravity and drag, move kinematic bodies to their transforms or MovePosition targets;
//   3. step the simulation by the fixed step;
//   4. write dynamic bodies' poses back to their transforms;
//   5. deliver contact and trigger events (see contact_tracker.h for their order).
class PhysicsWorld final : public EngineSystem {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  static PhysicsWorld& Current();

  void FixedStep(float dt) override;

  BulletScene& scene() { return *scene_; }
  const PhysicsStats& stats() const;
  // Clears the stats and starts timing Bullet's calls.
  void ResetStats();

  // Component registration, called from the components' OnEnable and OnDisable.
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);
  void Add(Joint& joint);
  void Remove(Joint& joint);

 private:
  std::unique_ptr<BulletScene> scene_;
};

}  // namespace sg::physics3d
