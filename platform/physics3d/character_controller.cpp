#include "platform/physics3d/character_controller.h"

#include "platform/core/game_object.h"
#include "platform/physics3d/detail/capsule_mover.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/physics_world.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/time/time.h"

namespace sg {

GameObject* ControllerColliderHit::gameObject() const {
  return collider != nullptr ? &collider->gameObject() : nullptr;
}
Transform* ControllerColliderHit::transform() const {
  return collider != nullptr ? &collider->transform() : nullptr;
}
Rigidbody* ControllerColliderHit::rigidbody() const {
  return collider != nullptr ? collider->attachedRigidbody() : nullptr;
}

void CharacterController::SetHeight(float height) {
  height_ = height < 0 ? 0 : height;
  ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
  radius_ = radius < 0.01f ? 0.01f : radius;
  ShapeChanged();
}

CollisionFlags CharacterController::Move(Vec3 motion) {
  if (!isInWorld())
    return flags_;
  if (motion.Length() < minMoveDistance_) {
    velocity_ = {};
    return flags_;
  }
  physics3d::BulletScene& scene = physics3d::PhysicsWorld::Current().scene();
  scene.SyncForQuery();
  Transform& t = transform();
  const Vec3 offset = t.TransformPoint(center()) - t.position();
  const Vec3 start = t.position() + offset;
  physics3d::CapsuleMover mover(scene, *this);
  physics3d::MoveOutcome outcome = mover.Move(start, motion, isGrounded());
  t.SetPosition(outcome.center - offset);
  flags_ = outcome.flags;
  const float dt = Time::deltaTime();
  velocity_ = dt > 0 ? (outcome.center - start) / dt : Vec3{};
  // Handlers run once the move is complete, so they may move or disable the controller.
  for (const ControllerColliderHit& hit : outcome.hits) {
    if (!Ref<Collider>(hit.collider))
      continue;
    std::vector<Component*> receivers;
    for (const auto& c : gameObject().components())
      receivers.push_back(c.get());
    for (Component* c : receivers) {
      if (!c->isDestroyed() && !c->isDestroyPending())
        c->OnControllerColliderHit(hit);
    }
  }
  return flags_;
}

bool CharacterController::SimpleMove(Vec3 speed) {
  const float dt = Time::deltaTime();
  const float g = Physics::gravity().y * dt;
  simpleMoveFallSpeed_ = isGrounded() ? g : simpleMoveFallSpeed_ + g;
  Move(Vec3{speed.x, simpleMoveFallSpeed_, speed.z} * dt);
  return isGrounded();
}

}  // namespace sg
