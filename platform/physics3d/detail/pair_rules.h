#pragma once

// Which colliders may touch and report each other. Internal to platform/physics3d.
//
// - Layers: the collision matrix of the colliders' object layers.
// - Colliders of one body never pair with each other (nor with triggers on that body).
// - Something must move: a pair of colliders that are both static (no body, not a controller)
//   never reports, triggers included.
// - Controllers pair with triggers and with dynamic bodies only (they do their own blocking
//   against everything else while moving); with another controller only when one of the two
//   collidesWithControllers.
#include <btBulletCollisionCommon.h>

#include "platform/physics3d/detail/layer_matrix.h"
#include "platform/physics3d/detail/records.h"

namespace sg::physics3d {

bool CollidersMayPair(const ColliderRecord& a, const ColliderRecord& b, const LayerMatrix& layers);

// The same rule at the level of Bullet objects (a body object stands for all its colliders).
bool ObjectsMayPair(const btCollisionObject& a, const btCollisionObject& b,
                    const LayerMatrix& layers);

// The record of a body object, or null. Inline: every query candidate asks.
inline BodyRecord* BodyOf(const btCollisionObject& object) {
  return object.getUserIndex() == kBodyObject ? static_cast<BodyRecord*>(object.getUserPointer())
                                              : nullptr;
}

// The record of a collider object (static collider, trigger, controller), or null.
inline ColliderRecord* StandaloneOf(const btCollisionObject& object) {
  return object.getUserIndex() == kColliderObject
             ? static_cast<ColliderRecord*>(object.getUserPointer())
             : nullptr;
}

// The record of a collider object, or of the compound child `childIndex` of a body object.
inline ColliderRecord* ColliderOf(const btCollisionObject& object, int childIndex) {
  if (ColliderRecord* c = StandaloneOf(object))
    return c;
  BodyRecord* body = BodyOf(object);
  if (body == nullptr)
    return nullptr;
  if (!body->compound)  // a single shape straight on the body
    return body->children.size() == 1 ? body->children.front() : nullptr;
  if (childIndex < 0 || childIndex >= int(body->children.size()))
    return nullptr;
  return body->children[size_t(childIndex)];
}

// Bullet's broadphase filter, applying ObjectsMayPair.
class PairFilter final : public btOverlapFilterCallback {
 public:
  explicit PairFilter(const LayerMatrix& layers) : layers_(layers) {}
  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

 private:
  const LayerMatrix& layers_;
};

// Installs the per-child layer filter used inside compound shapes, reading `layers`.
void InstallChildShapeFilter(const LayerMatrix* layers);

}  // namespace sg::physics3d
