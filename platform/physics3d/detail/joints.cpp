#include <cmath>

#include "platform/core/game_object.h"
#include "platform/physics3d/detail/bullet_scene.h"
#include "platform/physics3d/detail/convert.h"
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
    Rigidbody* own = j->joint->gameObject().GetComponent<Rigidbody>();
    BodyRecord* body = own != nullptr ? own->record_ : nullptr;
    Rigidbody* other = j->joint->connectedBody();
    BodyRecord* connected = other != nullptr ? other->record_ : nullptr;
    const bool wantsConnected = other != nullptr;
    const bool current = j->constraint && j->body == body && j->connected == connected &&
                         body != nullptr && j->bodyRb == body->rb.get() &&
                         (connected == nullptr || j->connectedRb == connected->rb.get()) &&
                         j->version == j->joint->version_;
    if (current)
      continue;
    DestroyJoint(*j);
    if (body == nullptr || !body->rb ||
        (wantsConnected && (connected == nullptr || !connected->rb)))
      continue;  // waits for its bodies to be in the world
    BuildJoint(*j, *body, connected);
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

  std::unique_ptr<btTypedConstraint> constraint;
  if (const auto* hinge = dynamic_cast<const HingeJoint*>(&joint)) {
    // Bullet's hinge turns about the frame's z axis: rotate x (our axis) onto z.
    const btTransform toZ(btQuaternion(btVector3(0, 1, 0), -SIMD_HALF_PI));
    auto h = std::make_unique<btHingeConstraint>(a, other, inA * toZ, inB * toZ);
    if (hinge->useLimits())
      h->setLimit(Radians(hinge->limits().min), Radians(hinge->limits().max));
    constraint = std::move(h);
  } else if (character != nullptr) {
    auto c = std::make_unique<btConeTwistConstraint>(a, other, inA, inB);
    c->setLimit(Radians(character->swing1Limit()), Radians(character->swing2Limit()),
                Radians(character->twistLimit()));
    constraint = std::move(c);
  } else {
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
