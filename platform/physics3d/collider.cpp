/*
 * Enters a collider into the physics world while it is enabled, and records edits in counters that
 * the scene compares before a step or query to decide what to rebuild.
 */
#include "platform/physics3d/collider.h"

#include "platform/core/game_object.h"
#include "platform/core/system_registry.h"
#include "platform/physics3d/detail/records.h"
#include "platform/physics3d/physics_world.h"
#include "platform/physics3d/rigidbody.h"

namespace sg {

Collider::~Collider() {
  // Normally gone through OnDisable; an engine shutting down may skip it.
  if (record_ != nullptr && SystemRegistry::CurrentOrNull() != nullptr) {
    if (auto* world = SystemRegistry::Current().Find<physics3d::PhysicsWorld>())
      world->Remove(*this);
  }
}

void Collider::SetIsTrigger(bool trigger) {
  // No shape version here: the scene compares the flag itself with its record.
  if (isTrigger_ != trigger)
    ++physics3d::g_componentEdits;
  isTrigger_ = trigger;
}

void Collider::SetCenter(Vec3 center) {
  center_ = center;
  ShapeChanged();
}

void Collider::SetMaterial(const PhysicMaterial& material) {
  material_ = material;
  // Friction and bounciness are copied when the Bullet object is built, so they need a rebuild
  // too.
  ShapeChanged();
}

void Collider::ShapeChanged() {
  // The version marks this collider as stale; the shared count makes the scene look.
  ++shapeVersion_;
  ++physics3d::g_componentEdits;
}

Rigidbody* Collider::attachedRigidbody() const {
  for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
    // A body out of the world is passed over for the next one above.
    if (Rigidbody* body = t->gameObject().GetComponent<Rigidbody>(); body && body->isInWorld())
      return body;
  }
  return nullptr;
}

void Collider::OnEnable() {
  physics3d::PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
  physics3d::PhysicsWorld::Current().Remove(*this);
}

}  // namespace sg
