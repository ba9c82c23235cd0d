#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "platform/math/vec.h"
#include "platform/physics3d/physics_types.h"
#include "platform/physics3d/raycast.h"

namespace sg {

class Collider;

// World settings and queries of the 3D physics. Queries see the world as it stands when they run:
// transforms written by game code since the last step are taken into account first.
//
// Query rules, shared by every query:
// - Triggers are left out unless asked for (kCollide), or unless queriesHitTriggers is set; the
//   default is false, so walls-ahead rays do not stop at trigger volumes.
// - Character controllers are movers, not obstacles: queries do not see them unless
//   queriesHitControllers is set (default false), so runners' rays pass through other runners.
// - A ray or sphere cast does not report a collider it starts inside (or overlapping).
// - Layer masks select the colliders' object layers. The default mask is every layer except
//   "Ignore Raycast" (2).
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);
  static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

  static Vec3 gravity();
  static void SetGravity(Vec3 gravity);

  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  static bool queriesHitControllers();
  static void SetQueriesHitControllers(bool hit);

  // Passes of the constraint solver per step (default 10, at least 1). Fewer are cheaper and
  // leave joints and stacks a little softer. One setting for the whole world, kept across scene
  // loads: a scene that lowers it sets it back when it goes.
  static int solverIterations();
  static void SetSolverIterations(int iterations);
  static constexpr int kDefaultSolverIterations = 10;

  // The collision matrix: colliders on ignored layer pairs neither touch nor report each other.
  // Takes effect before the next step or query.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // The first hit along the ray within maxDistance (unlimited by default).
  static bool Raycast(Vec3 origin, Vec3 direction, RaycastHit& hit, float maxDistance = kInfinity,
                      uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::kUseGlobal);
  static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                      uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::kUseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      uint32_t layerMask = kDefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::kUseGlobal) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
  }
  // Every collider along the ray, nearest first (one hit per collider).
  static std::vector<RaycastHit> RaycastAll(
      Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
      uint32_t layerMask = kDefaultRaycastLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::kUseGlobal);
  // Sweeps a sphere of `radius` from `origin` along `direction`; the first collider it touches.
  static bool SphereCast(Vec3 origin, float radius, Vec3 direction, RaycastHit& hit,
                         float maxDistance = kInfinity, uint32_t layerMask = kDefaultRaycastLayers,
                         QueryTriggerInteraction triggers = QueryTriggerInteraction::kUseGlobal);
  // Every collider touching or inside the sphere, in the order the colliders were created.
  static std::vector<Collider*> OverlapSphere(
      Vec3 position, float radius, uint32_t layerMask = kAllLayers,
      QueryTriggerInteraction triggers = QueryTriggerInteraction::kUseGlobal);

  // Brings the physics world up to date with the transforms now (the queries do it themselves).
  static void SyncTransforms();
};

}  // namespace sg
