// Physics2D::Raycast and RaycastAll.
#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/physics2d/query_filter.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg {

namespace {

// "Unlimited" rays are cut here: far beyond any scene, near enough to keep float precision.
constexpr float kMaxRayLength = 10000.0f;

// Colliders containing the ray origin: a ray never reports the collider it starts in, even where
// it leaves one piece of it and meets another.
class ContainingOrigin : public b2QueryCallback {
 public:
  explicit ContainingOrigin(b2Vec2 origin) : origin_(origin) {}
  bool ReportFixture(b2Fixture* fixture) override {
    if (fixture->TestPoint(origin_))
      colliders.insert(ColliderOf(fixture));
    return true;
  }
  std::unordered_set<const Collider2D*> colliders;

 private:
  b2Vec2 origin_;
};

class CollectHits : public b2RayCastCallback {
 public:
  CollectHits(const QueryFilter& filter, const std::unordered_set<const Collider2D*>& skip,
              bool firstOnly)
      : filter_(filter), skip_(skip), firstOnly_(firstOnly) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    if (!filter_.Accepts(*fixture))
      return -1;  // ignore and go on
    Collider2D* c = ColliderOf(fixture);
    if (skip_.contains(c))
      return -1;
    RaycastHit2D hit;
    hit.collider = c;
    hit.point = FromB2(point);
    hit.normal = FromB2(normal);
    hit.fraction = fraction;
    if (firstOnly_) {
      // Keep the nearest (the lower id on a tie) and clip the rest of the ray to it.
      if (hits.empty() || Nearer(hit, hits.front()))
        hits.assign(1, hit);
      return hits.front().fraction;
    }
    // One hit per collider: a compound collider reports its nearest piece.
    auto same = std::find_if(hits.begin(), hits.end(),
                             [&](const RaycastHit2D& h) { return h.collider == c; });
    if (same == hits.end())
      hits.push_back(hit);
    else if (fraction < same->fraction)
      *same = hit;
    return 1;
  }

  static bool Nearer(const RaycastHit2D& a, const RaycastHit2D& b) {
    if (a.fraction != b.fraction)
      return a.fraction < b.fraction;
    return a.collider->instanceId() < b.collider->instanceId();
  }

  std::vector<RaycastHit2D> hits;

 private:
  const QueryFilter& filter_;
  const std::unordered_set<const Collider2D*>& skip_;
  bool firstOnly_;
};

std::vector<RaycastHit2D> Cast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                               bool firstOnly) {
  const float length = direction.Length();
  if (!(length > 1e-9f) || !(distance > 0))
    return {};
  const float castLength =
      std::isfinite(distance) ? std::min(distance, kMaxRayLength) : kMaxRayLength;
  Physics2DWorld& w = Physics2DWorld::Current();
  w.PlaceNew();
  const QueryFilter filter{layerMask, w.settings().queriesHitTriggers};

  ContainingOrigin inside(ToB2(origin));
  b2AABB at;
  at.lowerBound = ToB2(origin - Vec2{1e-4f, 1e-4f});
  at.upperBound = ToB2(origin + Vec2{1e-4f, 1e-4f});
  w.world().QueryAABB(&inside, at);

  const Vec2 end = origin + direction / length * castLength;
  CollectHits collect(filter, inside.colliders, firstOnly);
  w.world().RayCast(&collect, ToB2(origin), ToB2(end));
  for (RaycastHit2D& h : collect.hits) {
    h.distance = h.fraction * castLength;
    h.rigidbody = h.collider->attachedRigidbody();
    h.transform = &h.collider->transform();
  }
  std::sort(collect.hits.begin(), collect.hits.end(), CollectHits::Nearer);
  return std::move(collect.hits);
}

}  // namespace

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
  std::vector<RaycastHit2D> hits = Cast(origin, direction, distance, layerMask, true);
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) {
  return Cast(origin, direction, distance, layerMask, false);
}

}  // namespace sg
