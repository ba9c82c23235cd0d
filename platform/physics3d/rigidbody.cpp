/*
 * Keeps a body's settings on the component and passes forces, velocities and wake-ups to the
 * Bullet body held in its BodyRecord. record_ is null outside the world, and calls that need the
 * Bullet body go through Built(), which first syncs the scene when the record is out of date.
 * Changes of mass or kinematic state only mark the record dirty for a later sync, while forces and
 * velocities act on the Bullet body at once. Without a Bullet body they are dropped, not queued;
 * MovePosition and MoveRotation targets are kept on the component instead.
 */
#include "platform/physics3d/rigidbody.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/system_registry.h"
#include "platform/physics3d/detail/bullet_scene.h"
#include "platform/physics3d/detail/convert.h"
#include "platform/physics3d/physics_world.h"

namespace sg {

using physics3d::BodyRecord;
using physics3d::ToBt;
using physics3d::ToVec3;

// The registry or the physics world may be gone before the body is, so both are looked up first
// and either may be missing.
Rigidbody::~Rigidbody() {
  if (record_ != nullptr && SystemRegistry::CurrentOrNull() != nullptr) {
    if (auto* world = SystemRegistry::Current().Find<physics3d::PhysicsWorld>())
      world->Remove(*this);
  }
}

void Rigidbody::OnEnable() {
  physics3d::PhysicsWorld::Current().Add(*this);
}

void Rigidbody::OnDisable() {
  physics3d::PhysicsWorld::Current().Remove(*this);
}

// Though const, this can sync the whole scene, so that a call right after a setter meets an
// up-to-date body: SetMass marks the record dirty and a following AddForce syncs here before it
// pushes. The sync may still leave no Bullet body, hence the second check of rb.
BodyRecord* Rigidbody::Built() const {
  if (record_ == nullptr)
    return nullptr;
  if (record_->dirty || !record_->rb || isKinematic_ != record_->builtKinematic)
    physics3d::PhysicsWorld::Current().scene().Sync();
  return record_->rb ? record_ : nullptr;
}

void Rigidbody::SetMass(float mass) {
  // Bullet treats a mass of 0 as a static body, so SetMass(0) stores 0.0001 instead.
  mass_ = std::max(mass, 1e-4f);
  if (record_ != nullptr)
    record_->dirty = true;
  ++physics3d::g_componentEdits;
}

void Rigidbody::SetIsKinematic(bool kinematic) {
  if (isKinematic_ == kinematic)
    return;
  isKinematic_ = kinematic;
  if (record_ != nullptr)
    record_->dirty = true;
  ++physics3d::g_componentEdits;
}

// Goes straight to Bullet without dirtying the record. A kinematic or unbuilt body just stores the
// constraints.
void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
  constraints_ = constraints;
  if (record_ == nullptr || !record_->rb || record_->builtKinematic)
    return;
  // Frozen axes lose their velocity at once; the next step keeps them frozen.
  btRigidBody& rb = *record_->rb;
  const auto factor = [&](RigidbodyConstraints bit) {
    return HasAny(constraints, bit) ? 0.0f : 1.0f;
  };
  // A factor of 0 removes a world axis and 1 leaves it alone. Freezing X gives (0, 1, 1), which
  // turns a velocity of (3, 4, 0) into (0, 4, 0) below.
  rb.setLinearFactor({factor(RigidbodyConstraints::kFreezePositionX),
                      factor(RigidbodyConstraints::kFreezePositionY),
                      factor(RigidbodyConstraints::kFreezePositionZ)});
  rb.setAngularFactor({factor(RigidbodyConstraints::kFreezeRotationX),
                       factor(RigidbodyConstraints::kFreezeRotationY),
                       factor(RigidbodyConstraints::kFreezeRotationZ)});
  rb.setLinearVelocity(rb.getLinearVelocity() * rb.getLinearFactor());
  rb.setAngularVelocity(rb.getAngularVelocity() * rb.getAngularFactor());
}

Vec3 Rigidbody::velocity() const {
  BodyRecord* r = Built();
  if (r == nullptr)
    return {};
  // A kinematic body reports the velocity kept in its record, not Bullet's own.
  return r->builtKinematic ? r->preStepVelocity : ToVec3(r->rb->getLinearVelocity());
}

void Rigidbody::SetVelocity(Vec3 v) {
  BodyRecord* r = Built();
  if (r == nullptr || r->builtKinematic)
    return;
  // Bullet's velocity setter does not apply the factor itself; without it a frozen axis would
  // start to move.
  r->rb->setLinearVelocity(ToBt(v) * r->rb->getLinearFactor());
  r->rb->activate(true);
}

Vec3 Rigidbody::angularVelocity() const {
  BodyRecord* r = Built();
  if (r == nullptr || r->builtKinematic)
    return {};
  return ToVec3(r->rb->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(Vec3 v) {
  BodyRecord* r = Built();
  if (r == nullptr || r->builtKinematic)
    return;
  r->rb->setAngularVelocity(ToBt(v) * r->rb->getAngularFactor());
  r->rb->activate(true);
}

// A target given to MovePosition reads back at once, while the transform still holds the old
// position.
Vec3 Rigidbody::position() const {
  if (pendingPosition_)
    return *pendingPosition_;
  return transform().position();
}

Quat Rigidbody::rotation() const {
  if (pendingRotation_)
    return *pendingRotation_;
  return transform().rotation();
}

Vec3 Rigidbody::worldCenterOfMass() const {
  BodyRecord* r = Built();
  if (r == nullptr)
    return transform().position();
  // The origin of a Bullet body's world transform is its centre of mass, which can differ from the
  // object's position.
  return ToVec3(r->rb->getWorldTransform().getOrigin());
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
  BodyRecord* r = Built();
  if (r == nullptr || r->builtKinematic)
    return;
  btRigidBody& rb = *r->rb;
  const btVector3 f = ToBt(force);
  // With mass 2 and a vector of (10, 0, 0), kForce accelerates by 5 m/s², kAcceleration by 10,
  // kImpulse adds 5 m/s at once and kVelocityChange adds 10.
  switch (mode) {
    case ForceMode::kForce:
      rb.applyCentralForce(f);
      break;
    case ForceMode::kAcceleration:
      rb.applyCentralForce(f * mass_);
      break;
    case ForceMode::kImpulse:
      rb.applyCentralImpulse(f);
      break;
    case ForceMode::kVelocityChange:
      rb.setLinearVelocity(rb.getLinearVelocity() + f * rb.getLinearFactor());
      break;
  }
  rb.activate(true);
}

void Rigidbody::AddRelativeForce(Vec3 force, ForceMode mode) {
  AddForce(transform().TransformDirection(force), mode);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
  BodyRecord* r = Built();
  if (r == nullptr || r->builtKinematic)
    return;
  btRigidBody& rb = *r->rb;
  const btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::kForce:
      rb.applyTorque(t);
      break;
    case ForceMode::kAcceleration:
      // Torque is inertia times angular acceleration. Bullet keeps the inverse of the world
      // inertia, so it is inverted back here.
      rb.applyTorque(rb.getInvInertiaTensorWorld().inverse() * t);
      break;
    case ForceMode::kImpulse:
      rb.applyTorqueImpulse(t);
      break;
    case ForceMode::kVelocityChange:
      rb.setAngularVelocity(rb.getAngularVelocity() + t * rb.getAngularFactor());
      break;
  }
  rb.activate(true);
}

void Rigidbody::AddRelativeTorque(Vec3 torque, ForceMode mode) {
  AddTorque(transform().TransformDirection(torque), mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
  BodyRecord* r = Built();
  if (r == nullptr || r->builtKinematic)
    return;
  btRigidBody& rb = *r->rb;
  // Bullet takes the point relative to the centre of mass, in world axes. A force of (0, 10, 0) at
  // an arm of (1, 0, 0) adds a torque of (0, 0, 10).
  const btVector3 arm = ToBt(position) - rb.getWorldTransform().getOrigin();
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::kForce:
      rb.applyForce(f, arm);
      break;
    case ForceMode::kAcceleration:
      rb.applyForce(f * mass_, arm);
      break;
    case ForceMode::kImpulse:
      rb.applyImpulse(f, arm);
      break;
    case ForceMode::kVelocityChange:
      // Scaling by mass makes the centre gain exactly the given velocity; the spin gained still
      // depends on the inertia.
      rb.applyImpulse(f * mass_, arm);
      break;
  }
  rb.activate(true);
}

void Rigidbody::MovePosition(Vec3 position) {
  // Stored before the body is looked up, so the target is kept even outside the world. A later
  // call replaces it.
  pendingPosition_ = position;
  if (BodyRecord* r = Built(); r != nullptr && !r->builtKinematic)
    r->rb->activate(true);
}

void Rigidbody::MoveRotation(Quat rotation) {
  pendingRotation_ = rotation.Normalized();
  if (BodyRecord* r = Built(); r != nullptr && !r->builtKinematic)
    r->rb->activate(true);
}

bool Rigidbody::IsSleeping() const {
  BodyRecord* r = Built();
  return r != nullptr && !r->builtKinematic && !r->rb->isActive();
}

void Rigidbody::Sleep() {
  BodyRecord* r = Built();
  if (r == nullptr || r->builtKinematic)
    return;
  // Cleared so that the body does not resume its old motion when something wakes it.
  r->rb->setLinearVelocity(btVector3(0, 0, 0));
  r->rb->setAngularVelocity(btVector3(0, 0, 0));
  r->rb->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (BodyRecord* r = Built(); r != nullptr)
    r->rb->activate(true);
}

}  // namespace sg
