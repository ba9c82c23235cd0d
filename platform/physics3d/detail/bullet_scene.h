#pragma once

// The Bullet world behind PhysicsWorld and the records that tie it to components.
// Internal to platform/physics3d.
#include <btBulletDynamicsCommon.h>

#include <bit>
#include <memory>
#include <utility>
#include <vector>

#include "platform/physics3d/collider.h"
#include "platform/physics3d/detail/call_clock.h"
#include "platform/physics3d/detail/candidate_grid.h"
#include "platform/physics3d/detail/contact_tracker.h"
#include "platform/physics3d/detail/layer_matrix.h"
#include "platform/physics3d/detail/pair_rules.h"
#include "platform/physics3d/detail/records.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/physics_world.h"

namespace sg::physics3d {

class BulletScene {
 public:
  BulletScene();
  ~BulletScene();
  BulletScene(const BulletScene&) = delete;
  BulletScene& operator=(const BulletScene&) = delete;

  btDiscreteDynamicsWorld& world() { return *world_; }
  // Counts, and (once timing is on) the time of Bullet's calls; see PhysicsWorld::stats.
  PhysicsStats stats;
  // Runs a call into Bullet, adding its duration to the stats while timing is on: wrap Bullet's
  // own calls only.
  template <class Call>
  void Timed(Call&& call) {
    ++stats.bulletCalls;
    if (!timing_) {
      std::forward<Call>(call)();
      return;
    }
    const uint64_t start = CallClockTicks();
    std::forward<Call>(call)();
    bulletTicks_ += CallClockTicks() - start;
  }
  // Clears the stats and times Bullet's calls from now on.
  void StartTiming();
  // `stats` with the time measured since StartTiming filled in.
  const PhysicsStats& TimedStats();
  LayerMatrix& layers() { return layers_; }
  bool queriesHitTriggers = false;
  bool queriesHitControllers = false;
  int solverIterations = Physics::kDefaultSolverIterations;

  ColliderRecord* Add(Collider& collider);
  void Remove(ColliderRecord* record);
  BodyRecord* Add(Rigidbody& body);
  void Remove(BodyRecord* record);
  JointRecord* Add(Joint& joint);
  void Remove(JointRecord* record);

  // Brings Bullet up to date with components, layers and transforms: every collider and body is
  // looked at. Once per step, and on request.
  void Sync();
  // The same for a query between steps: only what moved since the last sync is looked at, unless
  // a component, a layer or the body structure changed too (then as Sync). Character controllers
  // that the query cannot see (`controllersSeen` false, and they do not collide with
  // controllers) are left for the next step's sync or a query that sees them: a runner's move
  // need not re-place seven other runners' capsules that it passes through anyway.
  void SyncForQuery() { SyncForQuery(queriesHitControllers); }
  void SyncForQuery(bool controllersSeen);
  // The sync of a step: the same as Sync, but when no component, layer or structure changed,
  // only what moved since the last sync is looked at, in the order Sync would take it.
  void SyncForStep();
  // One fixed step: sync, step, write back, events.
  void Step(float dt);
  // Changes whenever something a capsule mover can run into may have changed since: a solid
  // collider or a body added, removed, rebuilt or moved, a step that moved bodies. Never the
  // same number in two worlds, so a value remembered from another world never matches.
  uint64_t solidVersion() const { return solidVersion_; }
  // Every object in the world but triggers, in the world's order: what a capsule sweep may hit
  // (a course holds a few solid pieces among many trigger zones). With `controllers` false, the
  // character controllers are left out as well: a query that no controller may answer (neither
  // it nor any controller in the world collides with controllers) need not look at the runners.
  // Kept until an object joins or leaves the world or a controller's flag changes.
  const std::vector<btCollisionObject*>& SweepCandidates(bool controllers = true) {
    RefreshCandidates();
    return controllers ? sweepCandidates_ : sweepCandidatesBarControllers_;
  }
  // Calls `visit(object)` in list order for the candidates (as SweepCandidates) whose broadphase
  // box may meet [lo, hi] (all others miss it), until `visit` returns false.
  template <class Visit>
  void ForEachCandidate(bool controllers, const btVector3& lo, const btVector3& hi, Visit&& visit) {
    RefreshCandidates();
    const std::vector<btCollisionObject*>& list =
        controllers ? sweepCandidates_ : sweepCandidatesBarControllers_;
    const CandidateGrid& grid = controllers ? gridAll_ : gridBarControllers_;
    // One call of `visit`, so that it is inlined: by the grid's bits, or the whole list.
    const bool byGrid = grid.usable();
    uint64_t near = byGrid ? grid.Near(lo, hi) : 0;
    size_t next = 0;
    for (;;) {
      size_t index;
      if (byGrid) {
        if (near == 0)
          return;
        index = size_t(std::countr_zero(near));
        near &= near - 1;
      } else {
        if (next == list.size())
          return;
        index = next++;
      }
      if (!visit(*list[index]))
        return;
    }
  }
  // Whether some controller in the world collides with other controllers.
  bool controllersCollide() {
    RefreshCandidates();
    return controllersCollide_;
  }

  // Queries (physics_queries.cpp).
  bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask,
               QueryTriggerInteraction triggers, RaycastHit* hit);
  std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, uint32_t mask,
                                     QueryTriggerInteraction triggers);
  bool SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, uint32_t mask,
                  QueryTriggerInteraction triggers, RaycastHit* hit);
  std::vector<Collider*> OverlapSphere(Vec3 center, float radius, uint32_t mask,
                                       QueryTriggerInteraction triggers);
  bool HitsTriggers(QueryTriggerInteraction triggers) const {
    return triggers == QueryTriggerInteraction::kCollide ||
           (triggers == QueryTriggerInteraction::kUseGlobal && queriesHitTriggers);
  }
  // A length that covers the whole world from `origin`, for unlimited rays.
  float ReachFrom(Vec3 origin) const;

 private:
  void Classify(ColliderRecord& c);
  void RebuildBody(BodyRecord& b);
  void BuildStandalone(ColliderRecord& c);
  void DestroyBody(BodyRecord& b);
  void DestroyStandalone(ColliderRecord& c);
  void PlaceBody(BodyRecord& b);
  void PlaceStandalone(ColliderRecord& c);
  void UpdateChildPoses(BodyRecord& b);
  void PrepareBodies(float dt);
  void WriteBack();
  BodyRecord* FindAttachedBody(const Collider& collider) const;
  // `triggers` and `controllers`: whether the callback may accept them.
  void RayTestCandidates(const btVector3& from, const btVector3& to, bool triggers,
                         bool controllers, btCollisionWorld::RayResultCallback& callback);
  // Joints (joints.cpp).
  void SyncJoints();
  void BuildJoint(JointRecord& j, BodyRecord& body, BodyRecord* connected);
  void DestroyJoint(JointRecord& j);
  void DestroyJointsOf(const BodyRecord& b);

  bool timing_ = false;
  uint64_t bulletTicks_ = 0;
  uint64_t stepTicks_ = 0;
  CallClockSpan timingSpan_;

  std::unique_ptr<btDefaultCollisionConfiguration> config_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;
  LayerMatrix layers_;
  PairFilter filter_{layers_};
  ContactTracker tracker_;

  std::vector<std::unique_ptr<ColliderRecord>> colliders_;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<std::unique_ptr<JointRecord>> joints_;
  bool attachmentsDirty_ = true;
  uint64_t layersVersion_ = 0;
  // What changed since the last sync: colliders and bodies whose transforms may have moved (their
  // watches queue them), records added or removed, component edits, object layers.
  std::vector<ColliderRecord*> movedColliders_;
  std::vector<BodyRecord*> movedBodies_;
  size_t movedNonControllers_ = 0;  // queued colliders that are not controllers
  bool structureChanged_ = true;
  uint64_t solidVersion_ = 0;
  void SolidChanged();
  uint64_t objectsVersion_ = 1;  // grows when an object joins or leaves the Bullet world
  uint64_t candidatesVersion_ = 0;
  uint64_t candidatesEdits_ = 0;
  std::vector<btCollisionObject*> sweepCandidates_;
  std::vector<btCollisionObject*> sweepCandidatesBarControllers_;
  bool controllersCollide_ = false;
  CandidateGrid gridAll_;
  CandidateGrid gridBarControllers_;
  uint64_t staticMoves_ = 0;  // static colliders found moving
  uint64_t candidatesMoves_ = 0;
  void RefreshCandidates() {
    if (candidatesVersion_ != objectsVersion_ || candidatesEdits_ != g_controllerFlagEdits ||
        candidatesMoves_ != staticMoves_)
      RebuildCandidates();
  }
  void RebuildCandidates();
  uint64_t editsSeen_ = 0;
  uint64_t layerChangesSeen_ = 0;
  void ClearMoved();
  // Whether what moved since the last sync needs the whole Sync (a collider that changed body
  // or scale, a body to rebuild); unseen controllers are not looked at.
  bool MovedNeedSync(bool controllersSeen) const;
  bool NeedsSync() const;
  uint64_t registrations_ = 0;
  std::vector<BodyRecord*> placeBodies_;  // scratch of SyncForStep
  std::vector<ColliderRecord*> placeColliders_;
};

}  // namespace sg::physics3d
