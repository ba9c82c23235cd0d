#include "platform/physics3d/detail/planar_joint.h"

#include <algorithm>
#include <cmath>

namespace sg::physics3d {

namespace {

// The limits' stiffness, as Bullet's hinge and cone-twist set them by default: both scale the
// correction by 0.3; the hinge also bounces off its stops (relaxation 1).
constexpr float kBias = 0.3f;
constexpr float kBounce = 1.0f;
// How far (radians) inside its limits a turn must be for the limit test to skip the angle: far
// beyond the error of either test, so both always agree there.
constexpr float kClearMargin = 1e-3f;
constexpr float kClearSmallest = 0.05f;  // half-arcs narrower than this always take the angle

btVector3 Axis(int i) {
  btVector3 v(0, 0, 0);
  v[i] = 1;
  return v;
}

void SetRow(btTypedConstraint::btConstraintInfo2* info, int row, const btVector3& linear,
            const btVector3& angularA, const btVector3& angularB) {
  const int at = row * info->rowskip;
  const auto put = [at](btScalar* to, const btVector3& v, btScalar sign) {
    to[at] = sign * v.x();
    to[at + 1] = sign * v.y();
    to[at + 2] = sign * v.z();
  };
  put(info->m_J1linearAxis, linear, 1);
  put(info->m_J1angularAxis, angularA, 1);
  if (info->m_J2linearAxis != nullptr)
    put(info->m_J2linearAxis, linear, -1);
  put(info->m_J2angularAxis, angularB, -1);
}

}  // namespace

PlanarJoint::PlanarJoint(btRigidBody& a, btRigidBody& b, const btVector3& pivotInA,
                         const btVector3& pivotInB, int normalAxis, const PlanarLimit& limit,
                         bool hingeRows)
    : btTypedConstraint(MAX_CONSTRAINT_TYPE, a, b),
      pivotInA_(pivotInA),
      pivotInB_(pivotInB),
      axis_(normalAxis),
      limit_(limit),
      hingeRows_(hingeRows) {
  setUserConstraintType(kUserType);
  const btVector3 inPlane = Axis((normalAxis + 1) % 3);
  refInA_ = a.getCenterOfMassTransform().getBasis().transpose() * inPlane;
  refInB_ = b.getCenterOfMassTransform().getBasis().transpose() * inPlane;
  float mid = 0, half = -1;
  if (limit_.kind == PlanarLimit::Kind::kRange) {
    halfRange_ = (limit_.high - limit_.low) / 2;
    centre_ = btNormalizeAngle(limit_.low + halfRange_);
    // Within the range by the margin: |sign × angle − centre| below the half range less it.
    if (halfRange_ < SIMD_PI - 2 * kClearMargin) {
      mid = centre_;
      half = halfRange_ - kClearMargin;
    }
  } else if (limit_.kind == PlanarLimit::Kind::kCone) {
    // Within [low, high] by the margin, and clear of the half turn where the angle wraps.
    const float lo = std::max(limit_.low + kClearMargin, -SIMD_PI + kClearMargin);
    const float hi = std::min(limit_.high - kClearMargin, SIMD_PI - kClearMargin);
    mid = (lo + hi) / 2;
    half = (hi - lo) / 2;
  }
  if (half >= kClearSmallest) {
    clear_.use = true;
    clear_.cosMid = std::cos(mid);
    clear_.sinMid = std::sin(mid);
    clear_.cosHalf = std::cos(half);
  }
}

bool PlanarJoint::ClearArc::Holds(float c, float s) const {
  // (c, s) turned back by the arc's middle: within the arc when its angle is below the half arc.
  const float x = c * cosMid + s * sinMid;
  const float r2 = c * c + s * s;
  const float edge2 = r2 * cosHalf * cosHalf;
  return cosHalf >= 0 ? x > 0 && x * x > edge2 : x > 0 || x * x < edge2;
}

float PlanarJoint::Angle() const {
  const btVector3 a = m_rbA.getCenterOfMassTransform().getBasis() * refInA_;
  const btVector3 b = m_rbB.getCenterOfMassTransform().getBasis() * refInB_;
  return std::atan2(b.cross(a)[axis_], b.dot(a));
}

void PlanarJoint::TestLimit() {
  active_ = 0;
  correction_ = 0;
  if (limit_.kind == PlanarLimit::Kind::kNone)
    return;
  // As Angle(), whose atan2 is needed only near or past the limits.
  const btVector3 a = m_rbA.getCenterOfMassTransform().getBasis() * refInA_;
  const btVector3 b = m_rbB.getCenterOfMassTransform().getBasis() * refInB_;
  const float s = b.cross(a)[axis_], c = b.dot(a);
  const btVector3 normal = Axis(axis_);
  if (clear_.use) {
    const bool range = limit_.kind == PlanarLimit::Kind::kRange;
    if (range)
      rowAxis_ = normal * limit_.sign;
    if (clear_.Holds(c, range ? limit_.sign * s : s))
      return;
  }
  const float angle = std::atan2(s, c);
  if (limit_.kind == PlanarLimit::Kind::kCone) {
    // Back towards the cone: against the turn.
    if (angle > limit_.high) {
      correction_ = angle - limit_.high;
      rowAxis_ = -normal;
    } else if (angle < limit_.low) {
      correction_ = limit_.low - angle;
      rowAxis_ = normal;
    } else {
      return;
    }
    active_ = 1;
    return;
  }
  rowAxis_ = normal * limit_.sign;
  const float deviation = btNormalizeAngle(limit_.sign * angle - centre_);
  if (deviation < -halfRange_) {
    active_ = 1;
    correction_ = -(deviation + halfRange_);
  } else if (deviation > halfRange_) {
    active_ = 2;
    correction_ = halfRange_ - deviation;
  }
}

void PlanarJoint::getInfo1(btConstraintInfo1* info) {
  TestLimit();
  info->m_numConstraintRows = 2 + (active_ != 0 ? 1 : 0);
  info->nub = 6 - info->m_numConstraintRows;
}

void PlanarJoint::getInfo2(btConstraintInfo2* info) {
  const btTransform& ta = m_rbA.getCenterOfMassTransform();
  const btTransform& tb = m_rbB.getCenterOfMassTransform();
  const btVector3 ra = ta.getBasis() * pivotInA_;
  const btVector3 rb = tb.getBasis() * pivotInB_;
  const btVector3 gap = (tb.getOrigin() + rb) - (ta.getOrigin() + ra);
  const float k = info->fps * info->erp;
  // The pivot rows: a cone-twist holds the pivot along the world's axes; a hinge along the
  // direction from the hinge to the bodies (their mass-weighted average) and across it, which
  // the solver's passes settle faster for a swinging chain.
  btVector3 along[2] = {Axis((axis_ + 1) % 3), Axis((axis_ + 2) % 3)};
  if (hingeRows_) {
    const float ia = m_rbA.getInvMass(), ib = m_rbB.getInvMass();
    const float factorA = ia + ib > 0 ? ib / (ia + ib) : 0.5f;
    btVector3 radial = ra * (1 - factorA) + rb * factorA;
    radial[axis_] = 0;
    if (radial.length2() > SIMD_EPSILON) {
      along[0] = radial.normalized();
      along[1] = Axis(axis_).cross(along[0]);
    }
  }
  for (int row = 0; row < 2; ++row) {
    const btVector3& e = along[row];
    SetRow(info, row, e, ra.cross(e), rb.cross(e));
    info->m_constraintError[row * info->rowskip] = k * gap.dot(e);
  }
  if (active_ == 0)
    return;
  const int at = 2 * info->rowskip;
  SetRow(info, 2, btVector3(0, 0, 0), rowAxis_, rowAxis_);
  if (limit_.kind == PlanarLimit::Kind::kCone) {
    info->m_constraintError[at] = info->fps * kBias * correction_;
    info->m_lowerLimit[at] = 0;
    info->m_upperLimit[at] = SIMD_INFINITY;
    return;
  }
  float error = k * correction_;
  const float velocity = (m_rbA.getAngularVelocity() - m_rbB.getAngularVelocity()).dot(rowAxis_);
  if (limit_.low == limit_.high) {
    info->m_lowerLimit[at] = -SIMD_INFINITY;
    info->m_upperLimit[at] = SIMD_INFINITY;
  } else if (active_ == 1) {
    info->m_lowerLimit[at] = 0;
    info->m_upperLimit[at] = SIMD_INFINITY;
    if (velocity < 0 && -kBounce * velocity > error)
      error = -kBounce * velocity;
  } else {
    info->m_lowerLimit[at] = -SIMD_INFINITY;
    info->m_upperLimit[at] = 0;
    if (velocity > 0 && -kBounce * velocity < error)
      error = -kBounce * velocity;
  }
  info->m_constraintError[at] = error * kBias;
}

}  // namespace sg::physics3d
