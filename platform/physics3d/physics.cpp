/*
 * The static front of the 3D physics: settings and queries are passed on to the scene of the
 * current world, and no state is kept here. Gravity is the exception, as it lives in its own
 * system and is reached without touching the world. Query overloads differ only in how they hand
 * over their arguments, so the query rules themselves belong to the scene.
 */
#include "platform/physics3d/physics.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/system_registry.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/detail/bullet_scene.h"
#include "platform/physics3d/physics_gravity.h"
#include "platform/physics3d/physics_world.h"
#include "platform/physics3d/rigidbody.h"

namespace sg {

namespace {
// Asks for the world on each call instead of keeping a reference, which would dangle once that
// world is destroyed.
physics3d::BulletScene& Scene() {
  return physics3d::PhysicsWorld::Current().scene();
}
}  // namespace

Vec3 Physics::gravity() {
  // The pointer is set by the system's constructor, so the registry is asked only while no gravity
  // system exists.
  if (PhysicsGravity::current != nullptr)
    return PhysicsGravity::current->gravity;
  return SystemRegistry::Current().Get<PhysicsGravity>().gravity;
}
void Physics::SetGravity(Vec3 g) {
  SystemRegistry::Current().Get<PhysicsGravity>().gravity = g;
}

bool Physics::queriesHitTriggers() {
  return Scene().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool hit) {
  Scene().queriesHitTriggers = hit;
}
// No query takes an argument for controllers, unlike triggers. Seeing them in a single query means
// setting this flag and putting it back afterwards.
bool Physics::queriesHitControllers() {
  return Scene().queriesHitControllers;
}
void Physics::SetQueriesHitControllers(bool hit) {
  Scene().queriesHitControllers = hit;
}

int Physics::solverIterations() {
  return Scene().solverIterations;
}
void Physics::SetSolverIterations(int iterations) {
  // Zero and negative counts become 1, so reading the setting back may give another number than
  // was passed.
  Scene().solverIterations = std::max(1, iterations);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
  Scene().layers().Ignore(layer1, layer2, ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
  // The matrix answers whether two layers collide, hence the negation.
  return !Scene().layers().Collide(layer1, layer2);
}

bool Physics::Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction triggers) {
  return Scene().Raycast(origin, direction, maxDistance, layerMask, triggers, &hit);
}
bool Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
  // The null hit says that the caller wants only a yes or no.
  return Scene().Raycast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}
std::vector<RaycastHit> Physics::RaycastAll(Vec3 origin, Vec3 direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggerInteraction triggers) {
  return Scene().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}
bool Physics::SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
  return Scene().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers, &hit);
}
std::vector<Collider*> Physics::OverlapSphere(Vec3 position, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction triggers) {
  return Scene().OverlapSphere(position, radius, layerMask, triggers);
}
void Physics::SyncTransforms() {
  Scene().Sync();
}

Rigidbody* RaycastHit::rigidbody() const {
  // Null when the hit has no collider, so check the result before using it.
  return collider != nullptr ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
  return collider != nullptr ? &collider->transform() : nullptr;
}

}  // namespace sg
