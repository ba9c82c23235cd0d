// Physics2D overlap queries: circle, point, box.
#include <algorithm>
#include <vector>

#include "platform/physics2d/box2d_clock.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/physics2d_world.h"
#include "platform/physics2d/query_filter.h"

namespace sg {

namespace {

class Candidates : public b2QueryCallback {
 public:
  bool ReportFixture(b2Fixture* fixture) override {
    fixtures.push_back(fixture);
    return true;
  }
  std::vector<b2Fixture*> fixtures;
};

// The broad phase stores enlarged boxes, so this can return fixtures that lie outside the box, in
// no useful order; callers must test the shapes themselves.
std::vector<b2Fixture*> FixturesIn(Physics2DWorld& w, const b2AABB& box) {
  Candidates c;
  {
    const Box2DClock clock;
    w.world().QueryAABB(&c, box);
  }
  return std::move(c.fixtures);
}

// Colliders among `fixtures` that pass the filter and `touches`, once each, by instance id.
template <class Touches>
std::vector<Collider2D*> Matching(const std::vector<b2Fixture*>& fixtures,
                                  const QueryFilter& filter, Touches&& touches) {
  std::vector<Collider2D*> out;
  // A collider may have several fixtures. One that misses does not rule it out, as a later one can
  // still add it; once it is listed, its remaining fixtures skip the shape test.
  for (b2Fixture* f : fixtures) {
    Collider2D* c = ColliderOf(f);
    if (!filter.Accepts(*f) || std::find(out.begin(), out.end(), c) != out.end())
      continue;
    if (touches(*f))
      out.push_back(c);
  }
  // The order in which the tree reports fixtures depends on how it was built, so sorting by id
  // makes results repeatable and gives FirstOf the lowest id.
  std::sort(out.begin(), out.end(), [](const Collider2D* a, const Collider2D* b) {
    return a->instanceId() < b->instanceId();
  });
  return out;
}

std::vector<Collider2D*> OverlapShape(const b2Shape& shape, const b2Transform& xf,
                                      uint32_t layerMask) {
  Physics2DWorld& w = Physics2DWorld::Current();
  // Bodies and colliders created since the last step are put at their transforms first, or the
  // query could test them at stale poses.
  w.PlaceNew();
  b2AABB box;
  shape.ComputeAABB(&box, xf, 0);
  const QueryFilter filter{layerMask, w.settings().queriesHitTriggers};
  return Matching(FixturesIn(w, box), filter, [&](const b2Fixture& f) {
    return b2TestOverlap(&shape, 0, f.GetShape(), 0, xf, f.GetBody()->GetTransform());
  });
}

Collider2D* FirstOf(const std::vector<Collider2D*>& list) {
  return list.empty() ? nullptr : list.front();
}

}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 point, float radius, uint32_t layerMask) {
  b2CircleShape circle;
  circle.m_radius = std::max(0.0f, radius);
  return OverlapShape(circle, b2Transform(ToB2(point), b2Rot(0)), layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAllByDistance(Vec2 point, float radius,
                                                               uint32_t layerMask) {
  std::vector<Collider2D*> found = OverlapCircleAll(point, radius, layerMask);
  // Already in id order, so a stable sort keeps creation order among equal distances.
  std::stable_sort(found.begin(), found.end(), [point](const Collider2D* a, const Collider2D* b) {
    // Squared distances order the same as real ones without the square root: from (0,0), objects
    // at (3,0) and (0,2) give 9 and 4, so the second comes first.
    return (a->transform().position().xy() - point).SqrLength() <
           (b->transform().position().xy() - point).SqrLength();
  });
  return found;
}

Collider2D* Physics2D::OverlapCircle(Vec2 point, float radius, uint32_t layerMask) {
  return FirstOf(OverlapCircleAll(point, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, uint32_t layerMask) {
  Physics2DWorld& w = Physics2DWorld::Current();
  w.PlaceNew();
  b2AABB box;
  // The small box only gathers candidates; TestPoint then decides on the exact point. Box2D edge
  // shapes contain no point, so edge colliders are not found here.
  box.lowerBound = ToB2(point - Vec2{1e-4f, 1e-4f});
  box.upperBound = ToB2(point + Vec2{1e-4f, 1e-4f});
  const QueryFilter filter{layerMask, w.settings().queriesHitTriggers};
  return Matching(FixturesIn(w, box), filter,
                  [&](const b2Fixture& f) { return f.TestPoint(ToB2(point)); });
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, uint32_t layerMask) {
  return FirstOf(OverlapPointAll(point, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vec2 point, Vec2 size, float angleDegrees,
                                                  uint32_t layerMask) {
  b2PolygonShape box;
  // SetAsBox takes half extents, and the floor keeps a flat box a valid polygon: size (2, 0)
  // becomes half extents 1 and 0.0025, a box 5 mm high.
  box.SetAsBox(std::max(0.0025f, size.x * 0.5f), std::max(0.0025f, size.y * 0.5f));
  return OverlapShape(box, b2Transform(ToB2(point), b2Rot(angleDegrees * kDeg2Rad)), layerMask);
}

Collider2D* Physics2D::OverlapBox(Vec2 point, Vec2 size, float angleDegrees, uint32_t layerMask) {
  return FirstOf(OverlapBoxAll(point, size, angleDegrees, layerMask));
}

}  // namespace sg
