#pragma once

#include <optional>

#include "platform/core/component.h"
#include "platform/math/quat.h"
#include "platform/math/vec.h"
#include "platform/physics3d/physics_types.h"

namespace sg {

namespace physics3d {
struct BodyRecord;
class BulletScene;
class PhysicsWorld;
}  // namespace physics3d

// A simulated body. Its shape is made of every collider on its object and on its children (down
// to any child that has a Rigidbody of its own); its centre of mass is the volume-weighted centre
// of those shapes. Units: metres, kilograms, seconds.
//
// Transform coupling: a transform written by game code (on the body's object or any parent)
// teleports the body before the next step; a kinematic body is moved there with the velocity
// that takes it there in one step, so it still pushes dynamic bodies and reports contacts. After
// each step a dynamic body writes its pose back to its transform.
class Rigidbody final : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void SetMass(float mass);
  // Linear and angular drag, per second: velocity is scaled by 1 / (1 + drag × step) each step.
  float drag() const { return drag_; }
  void SetDrag(float drag) { drag_ = drag < 0 ? 0 : drag; }
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { angularDrag_ = drag < 0 ? 0 : drag; }
  bool useGravity() const { return useGravity_; }
  void SetUseGravity(bool use) { useGravity_ = use; }
  // A kinematic body ignores forces and gravity and moves only where game code puts it.
  bool isKinematic() const { return isKinematic_; }
  void SetIsKinematic(bool kinematic);
  RigidbodyConstraints constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints constraints);

  // Velocities in world space (angular in radians per second). Setting them on a kinematic body
  // has no effect; setting them wakes a sleeping body.
  Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  Vec3 angularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);

  // The body's pose as the physics world holds it (the transform's until a step moves it).
  Vec3 position() const;
  Quat rotation() const;
  Vec3 worldCenterOfMass() const;

  void AddForce(Vec3 force, ForceMode mode = ForceMode::kForce);
  void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::kForce);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::kForce);
  void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::kForce);
  void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::kForce);

  // Moves the body to a pose over the next step: a kinematic body sweeps there (pushing what is
  // in the way), a dynamic one is placed there. The transform follows after that step.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  // True while the body takes part in the physics world (enabled on an active object).
  bool isInWorld() const { return record_ != nullptr; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class physics3d::PhysicsWorld;
  friend class physics3d::BulletScene;
  // The record with its Bullet body built, or null when not in the world.
  physics3d::BodyRecord* Built() const;

  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  RigidbodyConstraints constraints_ = RigidbodyConstraints::kNone;
  std::optional<Vec3> pendingPosition_;
  std::optional<Quat> pendingRotation_;
  physics3d::BodyRecord* record_ = nullptr;
};

}  // namespace sg
