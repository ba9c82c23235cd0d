/*
 * Keeps a body's settings and velocities in members and mirrors them onto its Box2D body while one
 * exists. Settings changed without a body wait in the members until ApplySettingsToBody copies
 * them over, whereas forces are dropped. Velocity and pose getters prefer the live body and fall
 * back to the members or the transform. Angles are degrees at this interface and radians in Box2D.
 */
#include "platform/physics2d/rigidbody2d.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics2d/box2d_link.h"
#include "platform/physics2d/physics2d_world.h"

namespace sg {

namespace {

b2BodyType ToB2(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::kKinematic:
      return b2_kinematicBody;
    case RigidbodyType2D::kStatic:
      return b2_staticBody;
    default:
      return b2_dynamicBody;
  }
}

// Box2D replaces a mass of zero or less with 1, so the floor keeps very light bodies light.
constexpr float kMinMass = 1e-4f;

}  // namespace

void Rigidbody2D::OnEnable() {
  Physics2DWorld::Current().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  // Saved before RemoveBody, so that the motion can be restored by ApplySettingsToBody.
  if (sim_.body != nullptr) {
    velocity_ = FromB2(sim_.body->GetLinearVelocity());
    angularVelocity_ = sim_.body->GetAngularVelocity() * kRad2Deg;
  }
  Physics2DWorld::Current().RemoveBody(*this);
}

// Overwrites the live velocities with the stored ones, so velocity_ and angularVelocity_ must be
// current before this runs on a moving body.
void Rigidbody2D::ApplySettingsToBody() {
  b2Body* b = sim_.body;
  if (b == nullptr)
    return;
  if (b->GetType() != ToB2(type_))
    b->SetType(ToB2(type_));
  b->SetLinearDamping(std::max(0.0f, drag_));
  b->SetAngularDamping(std::max(0.0f, angularDrag_));
  b->SetGravityScale(gravityScale_);
  // Changing this flag zeroes the spin and recomputes the mass, so the velocities and ApplyMass
  // have to come after it.
  b->SetFixedRotation(freezeRotation());
  if (type_ != RigidbodyType2D::kStatic) {
    b->SetLinearVelocity(sg::ToB2(velocity_));
    b->SetAngularVelocity(freezeRotation() ? 0.0f : angularVelocity_ * kDeg2Rad);
  }
  if (b->IsEnabled() != simulated_)
    b->SetEnabled(simulated_);
  ApplyMass();
}

void Rigidbody2D::ApplyMass() {
  b2Body* b = sim_.body;
  if (b == nullptr || type_ != RigidbodyType2D::kDynamic)
    return;
  // Start from what the fixtures give, so that repeated calls do not scale an already scaled
  // inertia.
  b->ResetMassData();
  b2MassData md;
  b->GetMassData(&md);
  const float mass = std::max(kMinMass, mass_);
  if (md.mass > 0) {
    // Inertia scales with mass for the same shape: fixtures giving mass 4 and inertia 2 with mass_
    // 1 end up at inertia 0.5. The centre of mass stays where the fixtures put it.
    md.I *= mass / md.mass;
  } else {
    // Only triggers or no colliders: a small disc's inertia, centred on the body.
    md.center.SetZero();
    md.I = mass * 0.125f;
  }
  md.mass = mass;
  b->SetMassData(&md);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (type == type_)
    return;
  // Box2D zeroes the velocities of a body that turns static, so they are read before the type
  // changes.
  if (sim_.body != nullptr) {
    velocity_ = FromB2(sim_.body->GetLinearVelocity());
    angularVelocity_ = sim_.body->GetAngularVelocity() * kRad2Deg;
  }
  if (type == RigidbodyType2D::kStatic) {
    velocity_ = {};
    angularVelocity_ = 0;
  }
  // Set before the world is told, so that it sees the new type.
  type_ = type;
  if (sim_.body != nullptr)
    Physics2DWorld::Current().BodyTypeChanged(*this);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  if (simulated == simulated_)
    return;
  simulated_ = simulated;
  if (sim_.body != nullptr)
    Physics2DWorld::Current().SimulatedChanged(*this);
}

void Rigidbody2D::SetMass(float mass) {
  mass_ = std::max(kMinMass, mass);
  ApplyMass();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (sim_.body != nullptr)
    sim_.body->SetGravityScale(scale);
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = drag;
  if (sim_.body != nullptr)
    sim_.body->SetLinearDamping(std::max(0.0f, drag));
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (sim_.body != nullptr)
    sim_.body->SetAngularDamping(std::max(0.0f, drag));
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  SetConstraints(freeze ? (constraints_ | kFreezeRotation) : (constraints_ & ~kFreezeRotation));
}

void Rigidbody2D::SetConstraints(int constraints) {
  // Bits outside kFreezeAll are discarded.
  constraints_ = constraints & kFreezeAll;
  if (sim_.body == nullptr)
    return;
  sim_.body->SetFixedRotation(freezeRotation());  // resets the mass data
  ApplyMass();
}

Vec2 Rigidbody2D::velocity() const {
  return sim_.body ? FromB2(sim_.body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
  if (type_ == RigidbodyType2D::kStatic)
    return;
  velocity_ = velocity;
  if (sim_.body != nullptr)
    sim_.body->SetLinearVelocity(sg::ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
  return sim_.body ? sim_.body->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  if (type_ == RigidbodyType2D::kStatic)
    return;
  angularVelocity_ = degreesPerSecond;
  // With rotation frozen the value is only stored; the live body is not given any spin.
  if (sim_.body != nullptr && !freezeRotation())
    sim_.body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

Vec2 Rigidbody2D::position() const {
  return sim_.body ? FromB2(sim_.body->GetPosition()) : transform().position().xy();
}

float Rigidbody2D::rotation() const {
  return sim_.body ? sim_.body->GetAngle() * kRad2Deg : ZAngle(transform().rotation()) * kRad2Deg;
}

// Teleports the transform and the body together, keeping z. Without a body only the transform
// changes.
void Rigidbody2D::SetPosition(Vec2 position) {
  Transform& t = transform();
  t.SetPosition({position.x, position.y, t.position().z});
  if (sim_.body == nullptr)
    return;
  sim_.body->SetTransform(sg::ToB2(position), sim_.body->GetAngle());
  // Read back from the transform rather than taken from the argument, so the record equals what
  // the transform now returns. The teleport also cancels a pending MovePosition.
  sim_.writtenPosition = t.position();
  sim_.hasMovePosition = false;
}

void Rigidbody2D::SetRotation(float degrees) {
  Transform& t = transform();
  t.SetRotation(WithZAngle(t.rotation(), degrees * kDeg2Rad));
  if (sim_.body == nullptr)
    return;
  // The body's angle is not wrapped: 450 degrees is stored as about 7.85 radians, and rotation()
  // reads back 450, not 90.
  sim_.body->SetTransform(sim_.body->GetPosition(), degrees * kDeg2Rad);
  sim_.writtenRotation = t.rotation();
  sim_.hasMoveRotation = false;
}

// Only records a target; neither the body nor the transform moves here, and a later call replaces
// an earlier one.
void Rigidbody2D::MovePosition(Vec2 position) {
  sim_.hasMovePosition = true;
  sim_.movePosition = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
  sim_.hasMoveRotation = true;
  sim_.moveRotation = degrees * kDeg2Rad;
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  b2Body* b = sim_.body;
  if (b == nullptr || type_ != RigidbodyType2D::kDynamic)
    return;
  // An impulse changes velocity at once: 6 on a mass of 2 adds 3. A force accumulates and acts
  // over the next world step. Passing true wakes a sleeping body.
  if (mode == ForceMode2D::kImpulse) {
    b->ApplyLinearImpulseToCenter(sg::ToB2(force), true);
  } else {
    b->ApplyForceToCenter(sg::ToB2(force), true);
  }
}

void Rigidbody2D::AddRelativeForce(Vec2 force, ForceMode2D mode) {
  // Only the angle matters, as Rotate ignores position: at 90 degrees a force of (1, 0) pushes
  // along (0, 1).
  const Pose2D turn{{}, sim_.body ? sim_.body->GetAngle() : ZAngle(transform().rotation())};
  AddForce(turn.Rotate(force), mode);
}

void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
  b2Body* b = sim_.body;
  if (b == nullptr || type_ != RigidbodyType2D::kDynamic)
    return;
  // Off-centre pushes also turn the body: (0, 2) applied 3 units right of the centre of mass gives
  // a torque of 6.
  if (mode == ForceMode2D::kImpulse) {
    b->ApplyLinearImpulse(sg::ToB2(force), sg::ToB2(worldPoint), true);
  } else {
    b->ApplyForce(sg::ToB2(force), sg::ToB2(worldPoint), true);
  }
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  b2Body* b = sim_.body;
  if (b == nullptr || type_ != RigidbodyType2D::kDynamic)
    return;
  if (mode == ForceMode2D::kImpulse) {
    b->ApplyAngularImpulse(torque, true);
  } else {
    b->ApplyTorque(torque, true);
  }
}

// Differs from position() when the fixtures are not balanced around the body's origin.
Vec2 Rigidbody2D::worldCenterOfMass() const {
  return sim_.body ? FromB2(sim_.body->GetWorldCenter()) : position();
}

Vec2 Rigidbody2D::GetPointVelocity(Vec2 worldPoint) const {
  // Adds the spin's share to the linear velocity: at 2 radians per second, a point 3 units right
  // of the centre of mass gains (0, 6). Without a body the result is zero, even if velocity_ is
  // not.
  return sim_.body ? FromB2(sim_.body->GetLinearVelocityFromWorldPoint(sg::ToB2(worldPoint)))
                   : Vec2{};
}

}  // namespace sg
