/*
 * Keeps the ageing points behind a moving object, registered with EffectSimulation while enabled.
 * Record ages and expires points before it tests emitting, so a trail that has stopped emitting
 * still fades away.
 */
#include "platform/graphics/trail_renderer.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/system_registry.h"
#include "platform/graphics/effect_simulation.h"

namespace sg {

void TrailRenderer::Awake() {
  SystemRegistry::Current().Get<EffectSimulation>();
}

void TrailRenderer::OnEnable() {
  // Without this, a re-enabled trail could join its old path to the new position.
  points_.clear();
  SystemRegistry::Current().Get<EffectSimulation>().Add(*this);
}

void TrailRenderer::OnDisable() {
  if (auto* effects = SystemRegistry::Current().Find<EffectSimulation>())
    effects->Remove(*this);
}

void TrailRenderer::Record(float dt) {
  for (Point& p : points_)
    p.age += dt;
  std::erase_if(points_, [this](const Point& p) { return p.age >= time; });
  if (!emitting)
    return;
  const Vec3 here = transform().position();
  if (points_.empty() || Vec3::Distance(points_.back().position, here) >= minVertexDistance)
    points_.push_back({here, 0});
}

}  // namespace sg
