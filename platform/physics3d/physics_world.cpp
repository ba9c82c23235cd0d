#include "platform/physics3d/physics_world.h"

#include "platform/core/system_registry.h"
#include "platform/physics3d/detail/bullet_scene.h"
#include "platform/physics3d/joint.h"
#include "platform/physics3d/rigidbody.h"

namespace sg::physics3d {

namespace {
// The running engine's world (one engine runs at a time): every query and every capsule move
// asks for it, and the registry's look-up by type is too slow for that.
PhysicsWorld* g_current = nullptr;
}  // namespace

PhysicsWorld::PhysicsWorld() : scene_(std::make_unique<BulletScene>()) {
  g_current = this;
}

PhysicsWorld::~PhysicsWorld() {
  if (g_current == this)
    g_current = nullptr;
}

PhysicsWorld& PhysicsWorld::Current() {
  if (g_current != nullptr)
    return *g_current;
  return SystemRegistry::Current().Get<PhysicsWorld>();
}

const PhysicsStats& PhysicsWorld::stats() const {
  return scene_->TimedStats();
}

void PhysicsWorld::ResetStats() {
  scene_->StartTiming();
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
