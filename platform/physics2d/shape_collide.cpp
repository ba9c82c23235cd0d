/*
 * Runs Box2D's narrow-phase routines directly on two placed shapes, with no b2Contact involved.
 * CollideShapes orders the pair by Rank, Manifold picks the routine for the two types, and the
 * resulting local manifold is turned into world-space samples with normals put back in the
 * caller's order.
 */
#include "platform/physics2d/shape_collide.h"

#include <utility>

namespace sg {

namespace {

// Box2D's collide functions take their shapes in this order: edge, polygon, circle.
int Rank(b2Shape::Type type) {
  switch (type) {
    case b2Shape::e_edge:
      return 0;
    case b2Shape::e_polygon:
      return 1;
    default:
      return 2;
  }
}

bool Manifold(const b2Shape& a, const b2Transform& xfA, const b2Shape& b, const b2Transform& xfB,
              b2Manifold& m) {
  const auto ta = a.GetType(), tb = b.GetType();
  if (ta == b2Shape::e_circle && tb == b2Shape::e_circle) {
    b2CollideCircles(&m, static_cast<const b2CircleShape*>(&a), xfA,
                     static_cast<const b2CircleShape*>(&b), xfB);
  } else if (ta == b2Shape::e_polygon && tb == b2Shape::e_circle) {
    b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&a), xfA,
                              static_cast<const b2CircleShape*>(&b), xfB);
  } else if (ta == b2Shape::e_polygon && tb == b2Shape::e_polygon) {
    b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(&a), xfA,
                      static_cast<const b2PolygonShape*>(&b), xfB);
  } else if (ta == b2Shape::e_edge && tb == b2Shape::e_circle) {
    b2CollideEdgeAndCircle(&m, static_cast<const b2EdgeShape*>(&a), xfA,
                           static_cast<const b2CircleShape*>(&b), xfB);
  } else if (ta == b2Shape::e_edge && tb == b2Shape::e_polygon) {
    b2CollideEdgeAndPolygon(&m, static_cast<const b2EdgeShape*>(&a), xfA,
                            static_cast<const b2PolygonShape*>(&b), xfB);
  } else {
    // Two edges end up here, and so does any pair with a chain shape, which has no branch above.
    return false;
  }
  return true;
}

}  // namespace

int CollideShapes(const b2Shape& a, const b2Transform& xfA, const b2Shape& b,
                  const b2Transform& xfB, ContactSample out[b2_maxManifoldPoints]) {
  // A circle as `a` and a polygon as `b` rank 2 > 1 and swap; equal ranks stay as given. Each
  // transform must swap along with its shape.
  const bool swap = Rank(a.GetType()) > Rank(b.GetType());
  const b2Shape& first = swap ? b : a;
  const b2Shape& second = swap ? a : b;
  const b2Transform& xf1 = swap ? xfB : xfA;
  const b2Transform& xf2 = swap ? xfA : xfB;
  b2Manifold m;
  m.pointCount = 0;
  // True from Manifold only means a routine ran; shapes that are apart show up as a point count of
  // 0.
  if (!Manifold(first, xf1, second, xf2, m) || m.pointCount == 0)
    return 0;
  b2WorldManifold wm;
  wm.Initialize(&m, xf1, first.m_radius, xf2, second.m_radius);
  for (int i = 0; i < m.pointCount; ++i) {
    out[i].point = FromB2(wm.points[i]);
    // Box2D's normal runs from `first` to `second`, which after a swap is from `b` to `a`. The
    // impulses in `out` are left untouched, as nothing was solved.
    out[i].normal = swap ? -FromB2(wm.normal) : FromB2(wm.normal);
    out[i].separation = wm.separations[i];
  }
  return m.pointCount;
}

}  // namespace sg
