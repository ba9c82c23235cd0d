#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics3d/detail/bullet_scene.h"
#include "platform/physics3d/detail/convert.h"
#include "platform/physics3d/detail/planar_joint.h"
#include "platform/physics3d/joint.h"
#include "platform/physics3d/rigidbody.h"

namespace sg::physics3d {

namespace {

// A frame at the joint's anchor whose x axis is the joint axis and y axis the swing axis, in
// world space.
btTransform JointFrame(const Joint& joint, Vec3 swingAxis) {
  const Transform& t = joint.transform();
  btVector3 x = ToBt(t.TransformDirection(joint.axis()));
  if (x.length2() < 1e-12f)
    x = btVector3(1, 0, 0);
  x.normalize();
  btVector3 y = ToBt(t.TransformDirection(swingAxis));
  y -= x * x.dot(y);
  if (y.length2() < 1e-8f)
    y = x.cross(btVector3(0, 0, 1)).length2() > 1e-8f ? x.cross(btVector3(0, 0, 1))
                                                      : x.cross(btVector3(0, 1, 0));
  y.normalize();
  const btVector3 z = x.cross(y);
  const btMatrix3x3 basis(x.x(), y.x(), z.x(), x.y(), y.y(), z.y(), x.z(), y.z(), z.z());
  return btTransform(basis, ToBt(t.TransformPoint(joint.anchor())));
}

float Radians(float degrees) {
  return degrees * kDeg2Rad;
}

// The world axis a body may neither move along nor turn out of the plane across it (moving
// along it frozen, turning about the other two frozen), or −1.
int LockAxis(const Rigidbody& body) {
  if (body.isKinematic())
    return -1;
  const RigidbodyConstraints c = body.constraints();
  constexpr RigidbodyConstraints kPosition[3] = {RigidbodyConstraints::kFreezePositionX,
                                                 RigidbodyConstraints::kFreezePositionY,
                                                 RigidbodyConstraints::kFreezePositionZ};
  constexpr RigidbodyConstraints kRotation[3] = {RigidbodyConstraints::kFreezeRotationX,
                                                 RigidbodyConstraints::kFreezeRotationY,
                                                 RigidbodyConstraints::kFreezeRotationZ};
  for (int k = 0; k < 3; ++k) {
    if (HasAny(c, kPosition[k]) && HasAny(c, kRotation[(k + 1) % 3]) &&
        HasAny(c, kRotation[(k + 2) % 3]))
      return k;
  }
  return -1;
}

// The plane both sides of a joint are locked to (the world counts as locked to any), or −1.
int SharedLockAxis(const Rigidbody& body, const Rigidbody* connected) {
  const int axis = LockAxis(body);
  if (connected == nullptr || axis < 0)
    return axis;
  return LockAxis(*connected) == axis ? axis : -1;
}

// Bullet's hinge angle (its frame turns about its z axis) after a turn by `angle` about `axis`,
// both in the hinge's frame.
float HingeAngleAfter(const btVector3& axis, float angle) {
  const btMatrix3x3 turn(btQuaternion(axis, angle));
  const btVector3 x(1, 0, 0), y(0, 1, 0);
  return std::atan2(y.dot(turn * x), y.dot(turn * y));
}

// The turn about `axis` (in the hinge's frame, nearly along its z) that brings the hinge angle to
// `target`, as `sign` × the turn: the hinge angle grows with it.
float HingeTurnTo(const btVector3& axis, float sign, float target) {
  float lo = -SIMD_PI + 1e-3f, hi = SIMD_PI - 1e-3f;
  for (int i = 0; i < 32; ++i) {
    const float mid = (lo + hi) / 2;
    (HingeAngleAfter(axis, sign * mid) < target ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// A hinge whose axis is this close to the plane's normal turns in the plane (its frame may lean
// a little, as a limb held out from the body does).
constexpr float kHingeLean = 0.97f;
// Below this span (radians) Bullet's cone-twist holds the axis fixed instead of limiting it.
constexpr float kSmallestSpan = 0.05f;

// Whether a turn by `angle` about `axis` (in the cone-twist's frame: twist about x, swing1 about
// z, swing2 about y) is past the cone-twist's limits, measured as Bullet measures them: the swing
// that takes x where the turn takes it, against the elliptic cone, and the twist left over.
bool PastConeTwist(const btVector3& axis, float angle, float swing1, float swing2, float twist) {
  const btQuaternion turn(axis, angle);
  const btVector3 x(1, 0, 0);
  btQuaternion cone = shortestArcQuat(x, quatRotate(turn, x).normalized());
  cone.normalize();
  btQuaternion rest = cone.inverse() * turn;
  rest.normalize();
  const float swing = cone.getAngle();
  if (swing > SIMD_EPSILON) {
    const btVector3 swingAxis = btVector3(cone.x(), cone.y(), cone.z()).normalized();
    const float ex = swingAxis.y(), ey = -swingAxis.z();
    float stop = swing1;
    if (std::fabs(ex) > SIMD_EPSILON) {
      const float slope2 = ey * ey / (ex * ex);
      const float norm = 1 / (swing2 * swing2) + slope2 / (swing1 * swing1);
      stop = std::sqrt((1 + slope2) / norm);
    }
    if (swing > stop)
      return true;
  }
  float twisted = rest.getAngle();
  if (twisted > SIMD_PI)
    twisted = (-rest).getAngle();
  return twisted > twist;
}

// How far (radians) a joint turns about `axis` in direction `sign` before a cone-twist with
// these limits stops it; beyond a half turn (never) when it does not.
float ConeStop(const btVector3& axis, float sign, float swing1, float swing2, float twist) {
  constexpr float kScan = 0.02f;
  float inside = 0;
  for (float angle = kScan; angle <= SIMD_PI; angle += kScan) {
    if (!PastConeTwist(axis, sign * angle, swing1, swing2, twist)) {
      inside = angle;
      continue;
    }
    float outside = angle;
    for (int i = 0; i < 24; ++i) {
      const float mid = (inside + outside) / 2;
      (PastConeTwist(axis, sign * mid, swing1, swing2, twist) ? outside : inside) = mid;
    }
    return inside;
  }
  return SIMD_PI + 1;
}

}  // namespace

JointRecord* BulletScene::Add(Joint& joint) {
  auto record = std::make_unique<JointRecord>();
  record->joint = &joint;
  JointRecord* raw = record.get();
  joints_.push_back(std::move(record));
  return raw;
}

void BulletScene::Remove(JointRecord* record) {
  if (record == nullptr)
    return;
  DestroyJoint(*record);
  std::erase_if(joints_, [&](const auto& j) { return j.get() == record; });
}

void BulletScene::DestroyJoint(JointRecord& j) {
  if (j.constraint) {
    world_->removeConstraint(j.constraint.get());
    j.constraint.reset();
  }
  j.dirty = true;
}

void BulletScene::DestroyJointsOf(const BodyRecord& b) {
  for (auto& j : joints_) {
    if (j->constraint && (j->body == &b || j->connected == &b))
      DestroyJoint(*j);
  }
}

void BulletScene::SyncJoints() {
  for (auto& j : joints_) {
    // The body it was made on stays its body while its record lives.
    Rigidbody* own =
        j->body != nullptr ? j->body->body : j->joint->gameObject().GetComponent<Rigidbody>();
    BodyRecord* body = own != nullptr ? own->record_ : nullptr;
    Rigidbody* other = j->joint->connectedBody();
    BodyRecord* connected = other != nullptr ? other->record_ : nullptr;
    const bool wantsConnected = other != nullptr;
    const int lockAxis = own != nullptr ? SharedLockAxis(*own, other) : -1;
    const bool current = j->constraint && j->body == body && j->connected == connected &&
                         body != nullptr && j->bodyRb == body->rb.get() &&
                         (connected == nullptr || j->connectedRb == connected->rb.get()) &&
                         j->version == j->joint->version_ && j->lockAxis == lockAxis;
    if (current)
      continue;
    DestroyJoint(*j);
    if (body == nullptr || !body->rb ||
        (wantsConnected && (connected == nullptr || !connected->rb)))
      continue;  // waits for its bodies to be in the world
    BuildJoint(*j, *body, connected);
    j->lockAxis = lockAxis;
  }
}

void BulletScene::BuildJoint(JointRecord& j, BodyRecord& body, BodyRecord* connected) {
  Joint& joint = *j.joint;
  btRigidBody& a = *body.rb;
  btRigidBody* b = connected != nullptr ? connected->rb.get() : nullptr;
  // Without a connected body the joint holds on to the world: Bullet's fixed body, which sits at
  // the origin, so its frame is the world frame.
  btRigidBody& other = b != nullptr ? *b : btTypedConstraint::getFixedBody();
  const auto* character = dynamic_cast<const CharacterJoint*>(&joint);
  const btTransform world = JointFrame(joint, character ? character->swingAxis() : Vec3{0, 1, 0});
  const btTransform inA = a.getWorldTransform().inverse() * world;
  const btTransform inB = other.getWorldTransform().inverse() * world;

  // Bodies locked to one plane whose joint turns about the plane's normal get the planar joint:
  // the same limits, without the rows that cannot act on them.
  const int lockAxis = SharedLockAxis(*body.body, connected != nullptr ? connected->body : nullptr);
  const auto planar = [&](const PlanarLimit& limit, bool hingeRows) {
    return std::make_unique<PlanarJoint>(a, other, inA.getOrigin(), inB.getOrigin(), lockAxis,
                                         limit, hingeRows);
  };
  std::unique_ptr<btTypedConstraint> constraint;
  if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
    // Bullet's hinge turns about the frame's z axis: rotate x (our axis) onto z.
    const btTransform toZ(btQuaternion(btVector3(0, 1, 0), -SIMD_HALF_PI));
    btVector3 normal(0, 0, 0);
    if (lockAxis >= 0)
      normal[lockAxis] = 1;
    // The plane's normal in the hinge's frame: the axis of every turn the joint makes.
    const btVector3 axis = (world * toZ).getBasis().transpose() * normal;
    if (lockAxis >= 0 && std::fabs(axis.z()) > kHingeLean) {
      PlanarLimit limit;
      if (hinge->useLimits()) {
        limit.kind = PlanarLimit::Kind::kRange;
        limit.sign = axis.z() > 0 ? 1.0f : -1.0f;
        limit.low = HingeTurnTo(axis, limit.sign, Radians(hinge->limits().min));
        limit.high = HingeTurnTo(axis, limit.sign, Radians(hinge->limits().max));
      }
      constraint = planar(limit, true);
    } else {
      auto h = std::make_unique<btHingeConstraint>(a, other, inA * toZ, inB * toZ);
      if (hinge->useLimits())
        h->setLimit(Radians(hinge->limits().min), Radians(hinge->limits().max));
      constraint = std::move(h);
    }
  } else if (character != nullptr && lockAxis >= 0) {
    const float swing1 = Radians(character->swing1Limit());
    const float swing2 = Radians(character->swing2Limit());
    const float twist = Radians(character->twistLimit());
    if (swing1 >= kSmallestSpan && swing2 >= kSmallestSpan && twist >= kSmallestSpan) {
      // The plane's normal in the cone-twist's frame: the axis of every turn the joint makes.
      btVector3 normal(0, 0, 0);
      normal[lockAxis] = 1;
      const btVector3 axis = world.getBasis().transpose() * normal;
      PlanarLimit limit;
      limit.kind = PlanarLimit::Kind::kCone;
      limit.high = ConeStop(axis, 1, swing1, swing2, twist);
      limit.low = -ConeStop(axis, -1, swing1, swing2, twist);
      constraint = planar(limit, false);
    }
  }
  if (!constraint && character != nullptr) {
    auto c = std::make_unique<btConeTwistConstraint>(a, other, inA, inB);
    c->setLimit(Radians(character->swing1Limit()), Radians(character->swing2Limit()),
                Radians(character->twistLimit()));
    constraint = std::move(c);
  } else if (!constraint) {
    auto f = std::make_unique<btGeneric6DofSpring2Constraint>(a, other, inA, inB);
    f->setLinearLowerLimit(btVector3(0, 0, 0));
    f->setLinearUpperLimit(btVector3(0, 0, 0));
    f->setAngularLowerLimit(btVector3(0, 0, 0));
    f->setAngularUpperLimit(btVector3(0, 0, 0));
    constraint = std::move(f);
  }
  world_->addConstraint(constraint.get(), !joint.enableCollision());
  j.constraint = std::move(constraint);
  j.body = &body;
  j.connected = connected;
  j.bodyRb = &a;
  j.connectedRb = b;
  j.version = joint.version_;
  j.dirty = false;
  a.activate(true);
  if (b != nullptr)
    b->activate(true);
}

}  // namespace sg::physics3d
