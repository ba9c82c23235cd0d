// Physics2D::Raycast and RaycastAll.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/physics2d/query_filter.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg {

namespace {

// "Unlimited" rays are cut here: far beyond any scene, near enough to keep float precision.
constexpr float kMaxRayLength = 10000.0f;

// Whether the ray starts inside a collider: a ray never reports the collider it starts in, even
// where it leaves one piece of it and meets another. Decided only for the colliders the ray meets,
// once each.
class StartsInside {
 public:
  explicit StartsInside(b2Vec2 origin) : origin_(origin) {}
  bool operator()(const Collider2D& c) {
    for (const auto& [collider, inside] : known_) {
      if (collider == &c)
        return inside;
    }
    bool inside = false;
    for (const b2Fixture* f : c.sim().fixtures)
      inside = inside || f->TestPoint(origin_);
    known_.emplace_back(&c, inside);
    return inside;
  }

 private:
  b2Vec2 origin_;
  std::vector<std::pair<const Collider2D*, bool>> known_;
};

class CollectHits : public b2RayCastCallback {
 public:
  CollectHits(const QueryFilter& filter, b2Vec2 origin, bool firstOnly)
      : filter_(filter), startsInside_(origin), firstOnly_(firstOnly) {}

  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    if (!filter_.Accepts(*fixture))
      return -1;  // ignore and go on
    Collider2D* c = ColliderOf(fixture);
    if (startsInside_(*c))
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
  StartsInside startsInside_;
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

  const Vec2 end = origin + direction / length * castLength;
  CollectHits collect(filter, ToB2(origin), firstOnly);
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
