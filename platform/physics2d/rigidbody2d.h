#pragma once

#include "platform/core/component.h"
#include "platform/math/vec.h"
#include "platform/physics2d/physics2d_sim_state.h"

namespace sg {

enum class RigidbodyType2D { kDynamic, kKinematic, kStatic };
enum class ForceMode2D { kForce, kImpulse };

// Freezes of a body's degrees of freedom, combined as bits.
enum RigidbodyConstraints2D : int {
  kConstraintsNone = 0,
  kFreezePositionX = 1,
  kFreezePositionY = 2,
  kFreezePosition = 3,
  kFreezeRotation = 4,
  kFreezeAll = 7,
};

// A 2D physics body on its object. Colliders on the object and on children that have no body of
// their own move with it. The body exists while the component is enabled on an active object;
// its settings and velocity are kept while it is away. Angles are in degrees, angular velocity in
// degrees per second. See platform/physics2d/README.md for how transform writes are treated.
class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType() const { return type_; }
  // Switching keeps position and velocity (a body made static stops).
  void SetBodyType(RigidbodyType2D type);
  bool isKinematic() const { return type_ == RigidbodyType2D::kKinematic; }
  void SetIsKinematic(bool kinematic) {
    SetBodyType(kinematic ? RigidbodyType2D::kKinematic : RigidbodyType2D::kDynamic);
  }

  // A body that is not simulated takes no part in physics at all: its colliders have no contacts
  // (current ones end with exit events) and queries do not see them.
  bool simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  float mass() const { return mass_; }
  void SetMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  // Linear and angular damping: velocity shrinks by 1 / (1 + step * drag) each step.
  float drag() const { return drag_; }
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  bool freezeRotation() const { return (constraints_ & kFreezeRotation) != 0; }
  void SetFreezeRotation(bool freeze);
  int constraints() const { return constraints_; }
  void SetConstraints(int constraints);

  Vec2 velocity() const;
  void SetVelocity(Vec2 velocity);
  float angularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);

  // The body's own pose. The setters place the body at once (and its transform with it), without
  // travelling: no contacts on the way.
  Vec2 position() const;
  void SetPosition(Vec2 position);
  float rotation() const;
  void SetRotation(float degrees);
  // Travel to a pose during the next step: a kinematic body sweeps there pushing dynamic bodies;
  // a dynamic body is stopped by what it meets (same rule as a transform write).
  void MovePosition(Vec2 position);
  void MoveRotation(float degrees);

  // Forces act during the next step; impulses change the velocity at once.
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::kForce);
  // `force` given in the body's own axes.
  void AddRelativeForce(Vec2 force, ForceMode2D mode = ForceMode2D::kForce);
  void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::kForce);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::kForce);

  Vec2 worldCenterOfMass() const;
  Vec2 GetPointVelocity(Vec2 worldPoint) const;

  void OnEnable() override;
  void OnDisable() override;

  // Engine-internal state (physics2d_sim_state.h).
  Rigidbody2DSim& sim() { return sim_; }
  const Rigidbody2DSim& sim() const { return sim_; }
  // Pushes every setting to the b2Body (after it was created or its type changed).
  void ApplySettingsToBody();
  // Gives a dynamic body the configured mass, keeping the centre and inertia distribution its
  // solid colliders define.
  void ApplyMass();

 private:
  RigidbodyType2D type_ = RigidbodyType2D::kDynamic;
  bool simulated_ = true;
  float mass_ = 1.0f;
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  int constraints_ = kConstraintsNone;
  // Kept while the body does not exist.
  Vec2 velocity_;
  float angularVelocity_ = 0;  // degrees per second
  Rigidbody2DSim sim_;
};

}  // namespace sg
