#include "platform/physics3d/physics_world.h"

#include "platform/core/system_registry.h"
#include "platform/physics3d/detail/bullet_scene.h"
#include "platform/physics3d/joint.h"
#include "platform/physics3d/rigidbody.h"

namespace sg::physics3d {

PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<BulletScene>()) {}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Current() {
  return SystemRegistry::Current().Get<PhysicsWorld>();
}

const PhysicsStats& PhysicsWorld::stats() const {
  return scene_->stats;
}

void PhysicsWorld::ResetStats() {
  scene_->stats = {};
}

void PhysicsWorld::FixedStep(float dt) {
  scene_->Step(dt);
}

void PhysicsWorld::Add(Collider& collider) {
  if (collider.record_ == nullptr)
    collider.record_ = scene_->Add(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  scene_->Remove(collider.record_);
  collider.record_ = nullptr;
}

void PhysicsWorld::Add(Rigidbody& body) {
  if (body.record_ == nullptr)
    body.record_ = scene_->Add(body);
}

void PhysicsWorld::Remove(Rigidbody& body) {
  scene_->Remove(body.record_);
  body.record_ = nullptr;
}

void PhysicsWorld::Add(Joint& joint) {
  if (joint.record_ == nullptr)
    joint.record_ = scene_->Add(joint);
}

void PhysicsWorld::Remove(Joint& joint) {
  scene_->Remove(joint.record_);
  joint.record_ = nullptr;
}

}  // namespace sg::physics3d
