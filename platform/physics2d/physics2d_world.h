#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/physics2d/box2d_clock.h"
#include "platform/physics2d/contact_tracker.h"
#include "platform/physics2d/layer_collision_matrix.h"
#include "platform/physics2d/touching_set.h"

class b2World;

namespace sg {

class Collider2D;
class LayerContactFilter;
class MoveFrictionListener;
class Rigidbody2D;

struct Physics2DSettings {
  bool queriesHitTriggers = true;
  float teleportDistance = 1.5f;
  int velocityIterations = 8;
  int positionIterations = 3;
};

// The engine system that owns the Box2D world. Each fixed step, in order:
//   1. bodies and colliders created since the last step are placed at their transforms;
//      colliders re-resolve their body after re-parenting; colliders follow moved, re-scaled
//      or re-layered objects;
//   2. transform writes by game code are turned into moves (transform_sync.h);
//   3. the world steps; contacts are brought up to date with the new poses;
//   4. dynamic and kinematic bodies write their pose back to their transforms, parents first;
//   5. the touching pairs (solver contacts plus kinematic-vs-static/kinematic overlaps found by
//      the engine itself) become contact events (contact_tracker.h).
// Components register themselves while enabled; game code talks to Rigidbody2D, the colliders
// and Physics2D, never to this class.
class Physics2DWorld final : public EngineSystem {
 public:
  Physics2DWorld();
  ~Physics2DWorld() override;

  static Physics2DWorld& Current();

  void FixedStep(float dt) override;
  void BeforeSceneUnload() override;
  void AfterSceneLoad() override;
  void BeforeShutdown() override;

  b2World& world() { return *world_; }
  Physics2DSettings& settings() { return settings_; }
  const LayerCollisionMatrix& layerMatrix() const { return layers_; }
  void SetLayerMatrix(const LayerCollisionMatrix& matrix);
  const ContactTracker& contacts() const { return tracker_; }
  const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }

  // Called by the components.
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void BodyTypeChanged(Rigidbody2D& body);
  void SimulatedChanged(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void RebuildCollider(Collider2D& collider);

  // Puts bodies and colliders created since the last step where their transforms are, so that
  // queries made before the next step find them. Called by every query.
  void PlaceNew();

  // Box2D's share of the time (box2d_clock.h), measured only while `on` (benchmarks): the clock
  // reads cost more than some of the calls they time.
  void SetMeasuring(bool on);
  const Physics2DStats& stats() const { return stats_; }
  void ResetStats() { stats_ = {}; }

 private:
  Rigidbody2D* NearestBody(const Collider2D& collider) const;
  void Attach(Collider2D& collider);
  void DestroyFixtures(Collider2D& collider);
  void FollowObject(Collider2D& collider);
  void FollowHierarchy();
  void InsertByDepth(Rigidbody2D& body);
  void GatherTouching();

  std::unique_ptr<b2World> world_;
  std::unique_ptr<LayerContactFilter> filter_;
  std::unique_ptr<MoveFrictionListener> friction_;
  Physics2DSettings settings_;
  LayerCollisionMatrix layers_;
  ContactTracker tracker_;
  TouchingSet touching_;
  std::vector<Rigidbody2D*> bodies_;  // parents before children
  std::vector<Collider2D*> colliders_;
  std::vector<Collider2D*> newColliders_;
  uint64_t hierarchyVersion_ = 0;
  Physics2DStats stats_;
};

}  // namespace sg
