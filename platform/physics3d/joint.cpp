#include "platform/physics3d/joint.h"

#include "platform/engine/engine.h"
#include "platform/physics3d/physics_world.h"

namespace sg {

Joint::~Joint() {
  if (record_ != nullptr && Engine::CurrentOrNull() != nullptr) {
    if (auto* world = Engine::Current().FindSystem<physics3d::PhysicsWorld>())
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
