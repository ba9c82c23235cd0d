#include "platform/physics3d/character_controller.h"

#include <cstring>

#include "platform/core/component_snapshot.h"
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

// Everything a move's outcome depends on besides the world: the same inputs against the same
// solid world give the same outcome, bit for bit.
struct CharacterController::RestingMove {
  uint64_t solidVersion = 0;
  uint32_t start[3] = {};
  uint32_t motion[3] = {};
  bool wasGrounded = false;
  float skinWidth = 0, stepOffset = 0, slopeLimit = 0;
  bool collidesWithControllers = false;
  physics3d::MoveOutcome outcome;

  void Key(uint64_t version, Vec3 from, Vec3 by, bool grounded, const CharacterController& c) {
    solidVersion = version;
    std::memcpy(start, &from, sizeof start);
    std::memcpy(motion, &by, sizeof motion);
    wasGrounded = grounded;
    skinWidth = c.skinWidth();
    stepOffset = c.stepOffset();
    slopeLimit = c.slopeLimit();
    collidesWithControllers = c.collidesWithControllers();
  }
  bool Matches(uint64_t version, Vec3 from, Vec3 by, bool grounded,
               const CharacterController& c) const {
    RestingMove now;
    now.Key(version, from, by, grounded, c);
    return solidVersion == now.solidVersion && std::memcmp(start, now.start, sizeof start) == 0 &&
           std::memcmp(motion, now.motion, sizeof motion) == 0 && wasGrounded == now.wasGrounded &&
           skinWidth == now.skinWidth && stepOffset == now.stepOffset &&
           slopeLimit == now.slopeLimit && collidesWithControllers == now.collidesWithControllers;
  }
};

CharacterController::CharacterController() = default;
CharacterController::~CharacterController() = default;

void CharacterController::SetHeight(float height) {
  height_ = height < 0 ? 0 : height;
  ShapeChanged();
}

void CharacterController::SetRadius(float radius) {
  radius_ = radius < 0.01f ? 0.01f : radius;
  ShapeChanged();
}

void CharacterController::SetCollidesWithControllers(bool collide) {
  if (collide != collidesWithControllers_)
    ++physics3d::g_controllerFlagEdits;  // queries skip controllers while none collide
  collidesWithControllers_ = collide;
}

CollisionFlags CharacterController::Move(Vec3 motion) {
  if (!isInWorld())
    return flags_;
  if (motion.Length() < minMoveDistance_) {
    velocity_ = {};
    return flags_;
  }
  physics3d::BulletScene& scene = physics3d::PhysicsWorld::Current().scene();
  // Other controllers matter to this move only when one of the two collides with controllers.
  scene.SyncForQuery(collidesWithControllers_);
  Transform& t = transform();
  const Vec3 offset = t.TransformPoint(center()) - t.position();
  const Vec3 start = t.position() + offset;
  const bool wasGrounded = isGrounded();
  const uint64_t solid = scene.solidVersion();
  physics3d::MoveOutcome outcome;
  // The kept outcome is lent for this move and given back after the handlers, which may move
  // again; while lent it matches nothing (no world has version 0).
  const bool lent = resting_ && resting_->Matches(solid, start, motion, wasGrounded, *this);
  if (lent) {
    outcome = std::move(resting_->outcome);
    resting_->solidVersion = 0;
  } else {
    physics3d::CapsuleMover mover(scene, *this);
    outcome = mover.Move(start, motion, wasGrounded);
    // A move that went nowhere is asked again next frame by whatever stands still; one that
    // went somewhere starts elsewhere next time and is not worth keeping.
    if (std::memcmp(&outcome.center, &start, sizeof start) == 0) {
      if (!resting_)
        resting_ = std::make_unique<RestingMove>();
      resting_->Key(solid, start, motion, wasGrounded, *this);
      resting_->outcome = outcome;
    }
  }
  t.SetPosition(outcome.center - offset);
  flags_ = outcome.flags;
  const float dt = Time::deltaTime();
  velocity_ = dt > 0 ? (outcome.center - start) / dt : Vec3{};
  // Handlers run once the move is complete, so they may move or disable the controller.
  for (const ControllerColliderHit& hit : outcome.hits) {
    if (!Ref<Collider>(hit.collider))
      continue;
    // Those there were when the move ended hear it (a runner touches the ground every frame).
    ForEachCurrentComponent(gameObject(), [&](Component& c) { c.OnControllerColliderHit(hit); });
  }
  if (lent && resting_->solidVersion == 0) {
    resting_->outcome = std::move(outcome);
    resting_->solidVersion = solid;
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
