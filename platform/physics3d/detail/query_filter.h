#pragma once

// What a query may see, and which collider a Bullet hit stands for. Internal to
// platform/physics3d.
#include <btBulletCollisionCommon.h>

#include <cstdint>

#include "platform/physics3d/detail/records.h"

namespace sg::physics3d {

struct QueryFilter {
  uint32_t layerMask = 0xFFFFFFFFu;
  bool triggers = false;
  bool controllers = false;
  const btCollisionObject* skipObject = nullptr;  // a mover's own capsule
  const BodyRecord* skipBody = nullptr;           // the body a mover rides with
  const LayerMatrix* layers = nullptr;            // when set, layers must collide with `layer`
  int layer = 0;

  bool Accepts(const ColliderRecord& c) const {
    if ((layerMask >> (c.layer & 31) & 1u) == 0)
      return false;
    if (c.trigger && !triggers)
      return false;
    if (c.isController && !controllers)
      return false;
    if (skipBody != nullptr && c.attached == skipBody)
      return false;
    return layers == nullptr || layers->Collide(layer, c.layer);
  }
  // Broadphase check on a whole object (a body object stands for all its colliders).
  bool MayAccept(const btCollisionObject& object) const {
    if (&object == skipObject)
      return false;
    if (object.getUserIndex() == kBodyObject) {
      const auto* body = static_cast<const BodyRecord*>(object.getUserPointer());
      return body != skipBody && (body->layerBits & layerMask) != 0;
    }
    if (object.getUserIndex() == kColliderObject)
      return Accepts(*static_cast<const ColliderRecord*>(object.getUserPointer()));
    return false;
  }
};

// The world pose of a collider's shape (a compound child's pose within its body).
btTransform ShapeWorldPose(const ColliderRecord& c);

}  // namespace sg::physics3d
