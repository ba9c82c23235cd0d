#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "platform/core/layers.h"
#include "platform/math/vec.h"
#include "platform/physics2d/raycast_hit2d.h"

namespace sg {

class Collider2D;

// World settings and queries of the 2D physics (units: metres, seconds, degrees at the API).
//
// Queries see the colliders as the last fixed step left them (plus bodies placed directly through
// Rigidbody2D::SetPosition and objects created since the step). They report colliders on the
// layers of `layerMask` (the collider's own object layer), triggers included unless
// SetQueriesHitTriggers(false), and never a collider that contains the query's starting point.
// Returned pointers are valid for the current frame; keep a Ref to hold on to one longer.
class Physics2D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr uint32_t kAllLayers = LayerMask::kEverything;
  // Every layer but "Ignore Raycast".
  static constexpr uint32_t kDefaultRaycastLayers = ~LayerMask::Bit(2);

  static Vec2 gravity();
  static void SetGravity(Vec2 gravity);

  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool hit);
  // A transform write that moves a body farther than this within one step is a placement: the
  // body is put there directly instead of travelling (see README.md). Default 1.5.
  static float teleportDistance();
  static void SetTeleportDistance(float distance);

  // Layer collision matrix: by default every layer collides with every layer. Applies to
  // collisions and triggers alike; queries use their own masks instead.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static uint32_t GetLayerCollisionMask(int layer);
  static void SetLayerCollisionMask(int layer, uint32_t mask);

  // First collider along the ray. `direction` need not be normalised; a zero direction finds
  // nothing. An infinite distance is allowed.
  static RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                              uint32_t layerMask = kDefaultRaycastLayers);
  // Every collider along the ray, nearest first, one hit per collider.
  static std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction,
                                              float distance = kInfinity,
                                              uint32_t layerMask = kDefaultRaycastLayers);
  // Whether the ray Raycast would cast crosses the shape of any of `colliders`, whatever their
  // layers and trigger settings and wherever the ray starts. When it does not, no ray query can
  // report one of them: a caller that only looks for a few known colliders can skip the query,
  // which tests the whole world. Costs a shape test per piece of each collider.
  static bool RayMeetsAny(std::span<const Collider2D* const> colliders, Vec2 origin, Vec2 direction,
                          float distance = kInfinity);

  // Overlap queries. The "All" variants list colliders in creation order (instance id);
  // OverlapCircleAllByDistance orders them by the squared distance of each collider's object
  // position from `point`, nearest first (ties in creation order). The single variants return
  // the first of the "All" list, or null.
  static Collider2D* OverlapCircle(Vec2 point, float radius,
                                   uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 point, float radius,
                                                   uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapCircleAllByDistance(
      Vec2 point, float radius, uint32_t layerMask = kDefaultRaycastLayers);
  static Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vec2 point,
                                                  uint32_t layerMask = kDefaultRaycastLayers);
  // A box of full `size` centred on `point`, turned by `angleDegrees`.
  static Collider2D* OverlapBox(Vec2 point, Vec2 size, float angleDegrees,
                                uint32_t layerMask = kDefaultRaycastLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vec2 point, Vec2 size, float angleDegrees,
                                                uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace sg
