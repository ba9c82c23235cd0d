#pragma once

// What the physics world keeps per collider and per body next to the Bullet objects that stand
// for them. Internal to platform/physics3d.
#include <btBulletDynamicsCommon.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/transform.h"
#include "platform/math/vec.h"

namespace sg {
class Collider;
class Joint;
class Rigidbody;
}  // namespace sg

namespace sg::physics3d {

struct BodyRecord;

// Grows with every change of a collider's shape, trigger flag or material and of a body's mass
// or kind: between steps the world then brings everything up to date, not just what moved.
inline uint64_t g_componentEdits = 0;
// Grows whenever a controller starts or stops colliding with other controllers.
inline uint64_t g_controllerFlagEdits = 0;

// Queues its record when the watched transform may have moved (see Transform::AddWatch).
template <class Record>
struct MoveWatch final : TransformWatch {
  Record* record = nullptr;
  std::vector<Record*>* queue = nullptr;
  size_t* count = nullptr;  // counts the pushes, when set
  bool queued = false;
  void TransformMoved() override {
    if (queued || queue == nullptr)
      return;
    queued = true;
    queue->push_back(record);
    if (count != nullptr)
      ++*count;
  }
};

// Tags in btCollisionObject::getUserIndex() telling what the user pointer holds.
enum ObjectTag : int { kBodyObject = 1, kColliderObject = 2 };

struct ColliderRecord {
  Collider* collider = nullptr;
  uint64_t id = 0;     // the collider's instance id: creation order, used to order events
  uint64_t order = 0;  // registration order: the world's order of its colliders
  bool isController = false;

  // The body this collider moves with (for events and filtering), and whether it is part of
  // that body's compound shape (non-trigger colliders) or has an object of its own.
  BodyRecord* attached = nullptr;
  BodyRecord* owner = nullptr;
  bool wantsChild = false;
  int childIndex = -1;
  btTransform localInBody = btTransform::getIdentity();  // relative to the body's object

  std::unique_ptr<btCollisionShape> shape;
  std::unique_ptr<btCollisionShape> innerShape;       // wrapped by `shape` (scaled triangle meshes)
  std::unique_ptr<btStridingMeshInterface> meshData;  // triangles of `innerShape`
  std::unique_ptr<btCollisionObject> object;          // static colliders, triggers, controllers
  // The object's shape box where it was placed (not kept for triggers and controllers).
  btVector3 shapeMin{0, 0, 0}, shapeMax{0, 0, 0};
  float volume = 0;

  // What the Bullet side was built from; a difference means rebuild or move.
  int layer = 0;
  bool trigger = false;
  uint32_t shapeVersion = 0;
  Vec3 scale{1, 1, 1};
  uint64_t stamp = 0;
  bool dirty = true;
  bool moved = false;  // a static collider placed anew since it was built: it moves
  MoveWatch<ColliderRecord> watch;
};

struct BodyRecord {
  Rigidbody* body = nullptr;
  uint64_t id = 0;
  uint64_t order = 0;  // registration order: the world's order of its bodies
  std::unique_ptr<btRigidBody> rb;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btCollisionShape> empty;  // stands in for a body without colliders
  std::vector<ColliderRecord*> children;    // in compound child order
  btVector3 centerOfMass{0, 0, 0};          // in the body object's unscaled local frame
  float ccdSize = 0;                        // half its smallest extent: what CCD sweeps
  uint32_t layerBits = 0;                   // layers of the children
  uint32_t collideMask = 0;                 // layers any child may touch
  bool builtKinematic = false;
  uint64_t stamp = 0;
  bool dirty = true;
  MoveWatch<BodyRecord> watch;

  // Kept across rebuilds so that adding a collider does not stop a moving body.
  btVector3 savedLinear{0, 0, 0};
  btVector3 savedAngular{0, 0, 0};
  Vec3 preStepVelocity{};
  btVector3 lastStepOrigin{0, 0, 0};
};

struct JointRecord {
  Joint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  // What the constraint was made between; a rebuilt body means a new constraint.
  BodyRecord* body = nullptr;
  BodyRecord* connected = nullptr;
  const btRigidBody* bodyRb = nullptr;
  const btRigidBody* connectedRb = nullptr;
  uint32_t version = 0;
  int lockAxis = -1;  // the plane both bodies were locked to when it was made (−1: none)
  bool dirty = true;
};

}  // namespace sg::physics3d
