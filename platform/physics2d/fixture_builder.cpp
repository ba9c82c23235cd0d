/*
 * Turns the outline pieces a collider reports into Box2D fixtures on a given body. CreateFixtures
 * asks the collider for its shapes with the scale already applied, moves them into the body's
 * frame and appends the resulting fixtures to the collider's sim state. The physics world later
 * walks that list to refilter or destroy them, so it has to be emptied before a rebuild.
 */
#include "platform/physics2d/fixture_builder.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/physics2d/box2d_link.h"
#include "platform/physics2d/collider2d.h"

namespace sg {

namespace {

// Box2D asserts on polygons it cannot weld into a proper hull; refuse those here instead.
bool HoldablePolygon(const b2Vec2* points, int count) {
  if (count < 3 || count > b2_maxPolygonVertices)
    return false;
  // The cross products add up to twice the signed area, and fabs accepts either winding. With a
  // slop of 0.005 the limit is 0.0001: the triangle (0,0), (0.1,0), (0.05,0.0005) sums to 0.00005
  // and is refused although its edges are long enough.
  float area2 = 0;
  for (int i = 0; i < count; ++i) {
    const b2Vec2 a = points[i], b = points[(i + 1) % count];
    if (b2Distance(a, b) < b2_linearSlop)
      return false;
    area2 += a.x * b.y - a.y * b.x;
  }
  return std::fabs(area2) > 4.0f * b2_linearSlop * b2_linearSlop;
}

}  // namespace

void CreateFixtures(Collider2D& collider, b2Body& body, const Pose2D& toBody, Vec2 scale) {
  std::vector<ColliderShape2D> shapes;
  collider.AppendShapes(scale, shapes);

  static const PhysicsMaterial2D kDefaultMaterial;
  const PhysicsMaterial2D& material =
      collider.sharedMaterial() ? *collider.sharedMaterial() : kDefaultMaterial;
  b2FixtureDef def;
  def.density = collider.isTrigger() ? 0.0f : 1.0f;
  def.friction = std::max(0.0f, material.friction);
  def.restitution = std::max(0.0f, material.bounciness);
  def.isSensor = collider.isTrigger();
  def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);

  auto& fixtures = collider.sim().fixtures;
  for (const ColliderShape2D& shape : shapes) {
    switch (shape.kind) {
      case ColliderShape2D::Kind::kCircle: {
        b2CircleShape circle;
        circle.m_p = ToB2(toBody.Apply(shape.center));
        circle.m_radius = std::max(shape.radius, 0.001f);
        // CreateFixture clones the shape, so a local is enough; def.shape dangles once the case
        // ends and is set again for each piece.
        def.shape = &circle;
        fixtures.push_back(body.CreateFixture(&def));
        break;
      }
      case ColliderShape2D::Kind::kPolygon: {
        b2Vec2 points[ColliderShape2D::kMaxPoints];
        const int count = std::min(shape.count, ColliderShape2D::kMaxPoints);
        for (int i = 0; i < count; ++i)
          points[i] = ToB2(toBody.Apply(shape.points[size_t(i)]));
        if (!HoldablePolygon(points, count))
          break;
        b2PolygonShape polygon;
        polygon.Set(points, count);
        def.shape = &polygon;
        fixtures.push_back(body.CreateFixture(&def));
        break;
      }
      case ColliderShape2D::Kind::kSegment: {
        b2EdgeShape edge;
        edge.SetTwoSided(ToB2(toBody.Apply(shape.points[0])), ToB2(toBody.Apply(shape.points[1])));
        def.shape = &edge;
        fixtures.push_back(body.CreateFixture(&def));
        break;
      }
    }
  }
}

}  // namespace sg
