// Physics2D::Raycast and RaycastAll.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/physics2d/box2d_clock.h"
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

// The segment a ray query tests, or false for a ray that finds nothing.
bool RaySegment(Vec2 origin, Vec2 direction, float distance, float& castLength, Vec2& end) {
  const float length = direction.Length();
  if (!(length > 1e-9f) || !(distance > 0))
    return false;
  castLength = std::isfinite(distance) ? std::min(distance, kMaxRayLength) : kMaxRayLength;
  end = origin + direction / length * castLength;
  return true;
}

std::vector<RaycastHit2D> Cast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask,
                               bool firstOnly) {
  float castLength = 0;
  Vec2 end;
  if (!RaySegment(origin, direction, distance, castLength, end))
    return {};
  Physics2DWorld& w = Physics2DWorld::Current();
  w.PlaceNew();
  const QueryFilter filter{layerMask, w.settings().queriesHitTriggers};

  CollectHits collect(filter, ToB2(origin), firstOnly);
  {
    const Box2DClock clock;
    w.world().RayCast(&collect, ToB2(origin), ToB2(end));
  }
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

bool Physics2D::RayMeetsAny(std::span<const Collider2D* const> colliders, Vec2 origin,
                            Vec2 direction, float distance) {
  float castLength = 0;
  Vec2 end;
  if (!RaySegment(origin, direction, distance, castLength, end))
    return false;
  // The world is brought up to date exactly as a ray query would, so skipping one changes
  // nothing.
  Physics2DWorld::Current().PlaceNew();
  // The whole segment: a query only ever shortens it as it finds nearer hits.
  b2RayCastInput input;
  input.p1 = ToB2(origin);
  input.p2 = ToB2(end);
  input.maxFraction = 1;
  for (const Collider2D* collider : colliders) {
    for (const b2Fixture* f : collider->sim().fixtures) {
      for (int child = 0; child < f->GetShape()->GetChildCount(); ++child) {
        b2RayCastOutput output;
        if (f->RayCast(&output, input, child))
          return true;
      }
    }
  }
  return false;
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vec2 origin, Vec2 direction, float distance,
                                                uint32_t layerMask) {
  return Cast(origin, direction, distance, layerMask, false);
}

}  // namespace sg
