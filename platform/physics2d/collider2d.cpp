/*
 * Ties a collider to the physics world: enabling adds it, disabling removes it, and a changed
 * property rebuilds its fixtures while it is registered. The geometric queries read the body and
 * fixtures held in sim_, so they answer for the shape as simulated, while the touching tests are
 * passed on to the world's contact tracker.
 */
#include "platform/physics2d/collider2d.h"

#include <algorithm>
#include <utility>

#include "platform/core/game_object.h"
#include "platform/physics2d/box2d_link.h"
#include "platform/physics2d/physics2d_world.h"

namespace sg {

void Collider2D::OnEnable() {
  Physics2DWorld::Current().AddCollider(*this);
}

void Collider2D::OnDisable() {
  Physics2DWorld::Current().RemoveCollider(*this);
}

void Collider2D::ShapeChanged() {
  // Setters may run before the collider is registered; the new value is then only stored.
  if (sim_.registered)
    Physics2DWorld::Current().RebuildCollider(*this);
}

void Collider2D::SetOffset(Vec2 offset) {
  offset_ = offset;
  ShapeChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
  if (trigger == isTrigger_)
    return;
  isTrigger_ = trigger;
  ShapeChanged();
}

void Collider2D::SetSharedMaterial(std::shared_ptr<const PhysicsMaterial2D> material) {
  material_ = std::move(material);
  ShapeChanged();
}

bool Collider2D::isSimulated() const {
  return sim_.registered && sim_.body != nullptr && sim_.body->IsEnabled();
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  if (!isSimulated())
    return false;
  // A point inside one piece is enough. Box2D edges contain no points, so a collider made only of
  // segments answers false.
  return std::any_of(sim_.fixtures.begin(), sim_.fixtures.end(),
                     [&](const b2Fixture* f) { return f->TestPoint(ToB2(worldPoint)); });
}

Bounds2D Collider2D::bounds() const {
  // Without fixtures the loop below would never set box, which b2AABB leaves uninitialised.
  if (!isSimulated() || sim_.fixtures.empty()) {
    const Vec2 at = transform().position().xy();
    return {at, at};
  }
  b2AABB box;
  bool first = true;
  for (const b2Fixture* f : sim_.fixtures) {
    b2AABB piece;
    const b2Shape& shape = *f->GetShape();
    shape.ComputeAABB(&piece, sim_.body->GetTransform(), 0);
    // A circle's m_radius is its real radius, so it must stay in the bounds.
    if (shape.GetType() != b2Shape::e_circle) {
      // Polygons and edges carry a thin collision skin; bounds describe the outline itself.
      const b2Vec2 skin(shape.m_radius, shape.m_radius);
      piece.lowerBound += skin;
      piece.upperBound -= skin;
    }
    if (first) {
      box = piece;
      first = false;
    } else {
      box.Combine(piece);
    }
  }
  return {FromB2(box.lowerBound), FromB2(box.upperBound)};
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return Physics2DWorld::Current().contacts().IsTouching(*this, other);
}

bool Collider2D::IsTouchingLayers(uint32_t layerMask) const {
  return Physics2DWorld::Current().contacts().IsTouchingLayers(*this, layerMask);
}

}  // namespace sg
