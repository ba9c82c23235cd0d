#pragma once

// A joint between bodies that are locked to one plane (no motion along a world axis, no turning
// about the other two), as ragdolls seen from the side are. Internal to platform/physics3d.
//
// Bullet's hinge and cone-twist constraints spend rows on what such bodies cannot do anyway
// (the pivot along the plane's normal, turning out of the plane): rows whose impulses are always
// zero but which the solver still sets up and visits on every pass. This constraint keeps the
// rows that act: the pivot in the plane, and the limit on turning about the normal, built the way
// the hinge's and the cone-twist's limits are (the same error reduction, bias and bounce), so a
// locked ragdoll moves as it would with them.
#include <btBulletDynamicsCommon.h>

namespace sg::physics3d {

// The limit on the turn of body A relative to body B about the plane's normal.
struct PlanarLimit {
  enum class Kind {
    kNone,
    kRange,  // a hinge's [low, high] about `sign` × normal, with the hinge's bounce
    kCone,   // where a cone-twist's swing cone or twist limit stops the turn: [low, high]
  };
  Kind kind = Kind::kNone;
  float low = 0, high = 0;  // radians
  float sign = 1;           // the hinge axis along (+1) or against (−1) the normal (kRange)
};

class PlanarJoint final : public btTypedConstraint {
 public:
  // `normalAxis` is the world axis (0, 1, 2) both bodies may not move along. The pivots are in
  // each body's centre-of-mass frame; the bodies' present poses are the joint's zero angle.
  // `hingeRows`: hold the pivot as a hinge does (see getInfo2), else as a cone-twist does.
  PlanarJoint(btRigidBody& a, btRigidBody& b, const btVector3& pivotInA, const btVector3& pivotInB,
              int normalAxis, const PlanarLimit& limit, bool hingeRows);

  void getInfo1(btConstraintInfo1* info) override;
  void getInfo2(btConstraintInfo2* info) override;
  void setParam(int, btScalar, int) override {}
  btScalar getParam(int, int) const override { return 0; }

  // A's turn relative to B about the normal, radians in (−π, π].
  float Angle() const;
  // Whether `c` is a planar joint (the solver's shortened passes take only these).
  static bool Is(const btTypedConstraint& c) { return c.getUserConstraintType() == kUserType; }

 private:
  static constexpr int kUserType = 0x504c4a;  // Bullet's own constraints keep −1
  void TestLimit();

  btVector3 pivotInA_, pivotInB_;
  int axis_;
  btVector3 refInA_, refInB_;  // one in-plane direction, fixed in each body
  PlanarLimit limit_;
  bool hingeRows_;
  float centre_ = 0, halfRange_ = 0;
  // The turns (about the normal, as (cos, sin) of the angle or of sign × angle for a range) that
  // lie within the limits by a clear margin: there the limit cannot act, and the angle itself is
  // not needed. `use` false when the limits leave no such arc.
  struct ClearArc {
    bool use = false;
    float cosMid = 1, sinMid = 0, cosHalf = 1;
    bool Holds(float c, float s) const;
  } clear_;
  // The limit row of this step: 0 none, 1 pushing A's turn up (about the row's axis), 2 down.
  int active_ = 0;
  float correction_ = 0;
  btVector3 rowAxis_{0, 0, 0};
};

}  // namespace sg::physics3d
