/*
 * Registers a joint with the physics world while it is enabled, and counts its property changes in
 * a version number.
 */
#include "platform/physics3d/joint.h"

#include "platform/core/system_registry.h"
#include "platform/physics3d/physics_world.h"

namespace sg {

Joint::~Joint() {
  // Disabling already clears record_. Otherwise the registry or the world may be gone by now, so
  // both are looked up with a null check.
  if (record_ != nullptr && SystemRegistry::CurrentOrNull() != nullptr) {
    if (auto* world = SystemRegistry::Current().Find<physics3d::PhysicsWorld>())
      world->Remove(*this);
  }
}

void Joint::Changed() {
  ++version_;
}

void Joint::OnEnable() {
  physics3d::PhysicsWorld::Current().Add(*this);
}

void Joint::OnDisable() {
  physics3d::PhysicsWorld::Current().Remove(*this);
}

}  // namespace sg
