/*
 * Implements the settings of Physics2D by forwarding to the systems of the running engine. Gravity
 * lives in its own Physics2DGravity system, which the world reads at the start of each fixed step;
 * the other settings and the layer matrix belong to the current Physics2DWorld.
 */
#include "platform/physics2d/physics2d.h"

#include <algorithm>

#include "platform/core/system_registry.h"
#include "platform/physics2d/physics2d_gravity.h"
#include "platform/physics2d/physics2d_world.h"

namespace sg {

Vec2 Physics2D::gravity() {
  return SystemRegistry::Current().Get<Physics2DGravity>().gravity;
}
void Physics2D::SetGravity(Vec2 g) {
  SystemRegistry::Current().Get<Physics2DGravity>().gravity = g;
}

bool Physics2D::queriesHitTriggers() {
  return Physics2DWorld::Current().settings().queriesHitTriggers;
}

void Physics2D::SetQueriesHitTriggers(bool hit) {
  Physics2DWorld::Current().settings().queriesHitTriggers = hit;
}

float Physics2D::teleportDistance() {
  return Physics2DWorld::Current().settings().teleportDistance;
}

void Physics2D::SetTeleportDistance(float distance) {
  Physics2DWorld::Current().settings().teleportDistance = std::max(0.0f, distance);
}

void Physics2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  Physics2DWorld& w = Physics2DWorld::Current();
  // The matrix is edited as a copy and handed back whole because SetLayerMatrix also refilters the
  // fixtures of registered colliders, so that existing contacts follow the new rule.
  LayerCollisionMatrix m = w.layerMatrix();
  m.Ignore(layerA, layerB, ignore);
  w.SetLayerMatrix(m);
}

bool Physics2D::GetIgnoreLayerCollision(int layerA, int layerB) {
  // Out-of-range layers count as colliding, so this returns false for them.
  return !Physics2DWorld::Current().layerMatrix().ShouldCollide(layerA, layerB);
}

uint32_t Physics2D::GetLayerCollisionMask(int layer) {
  return Physics2DWorld::Current().layerMatrix().mask(layer);
}

void Physics2D::SetLayerCollisionMask(int layer, uint32_t mask) {
  Physics2DWorld& w = Physics2DWorld::Current();
  LayerCollisionMatrix m = w.layerMatrix();
  m.SetMask(layer, mask);
  w.SetLayerMatrix(m);
}

}  // namespace sg
