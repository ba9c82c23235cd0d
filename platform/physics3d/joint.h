#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/physics3d/rigidbody.h"

namespace sg {

namespace physics3d {
struct JointRecord;
class BulletScene;
class PhysicsWorld;
}  // namespace physics3d

// Base of the joints between two bodies (ragdoll limbs). A joint sits on an object with a
// Rigidbody and ties it to `connectedBody`, or to a fixed point in the world when that is null.
// `anchor` and `axis` are in the joint object's local frame; the connected body's side is taken
// where it stands when the joint is made (or remade after a body changes). The two bodies do not
// collide with each other unless `enableCollision`.
class Joint : public Component {
 public:
  ~Joint() override;

  Rigidbody* connectedBody() const { return connectedBody_.get(); }
  void SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    Changed();
  }
  Vec3 anchor() const { return anchor_; }
  void SetAnchor(Vec3 anchor) {
    anchor_ = anchor;
    Changed();
  }
  Vec3 axis() const { return axis_; }
  void SetAxis(Vec3 axis) {
    axis_ = axis;
    Changed();
  }
  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    Changed();
  }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void Changed();

 private:
  friend class physics3d::PhysicsWorld;
  friend class physics3d::BulletScene;
  Ref<Rigidbody> connectedBody_;
  Vec3 anchor_{};
  Vec3 axis_{1, 0, 0};
  bool enableCollision_ = false;
  uint32_t version_ = 0;
  physics3d::JointRecord* record_ = nullptr;
};

// Angle limits in degrees.
struct JointLimits {
  float min = 0;
  float max = 0;
};

// Turns about `axis` only, optionally between limits (an elbow, a knee).
class HingeJoint final : public Joint {
 public:
  bool useLimits() const { return useLimits_; }
  void SetUseLimits(bool use) {
    useLimits_ = use;
    Changed();
  }
  JointLimits limits() const { return limits_; }
  void SetLimits(JointLimits limits) {
    limits_ = limits;
    Changed();
  }

 private:
  bool useLimits_ = false;
  JointLimits limits_{};
};

// A ball joint with limits (a shoulder, a neck): twist about `axis` between the twist limits,
// swing away from it by at most swing1 (towards `swingAxis`) and swing2 (the third axis).
class CharacterJoint final : public Joint {
 public:
  Vec3 swingAxis() const { return swingAxis_; }
  void SetSwingAxis(Vec3 axis) {
    swingAxis_ = axis;
    Changed();
  }
  float twistLimit() const { return twistLimit_; }
  void SetTwistLimit(float degrees) {
    twistLimit_ = degrees;
    Changed();
  }
  float swing1Limit() const { return swing1Limit_; }
  void SetSwing1Limit(float degrees) {
    swing1Limit_ = degrees;
    Changed();
  }
  float swing2Limit() const { return swing2Limit_; }
  void SetSwing2Limit(float degrees) {
    swing2Limit_ = degrees;
    Changed();
  }

 private:
  Vec3 swingAxis_{0, 1, 0};
  float twistLimit_ = 20;
  float swing1Limit_ = 40;
  float swing2Limit_ = 40;
};

// Holds the two bodies together rigidly.
class FixedJoint final : public Joint {};

}  // namespace sg
