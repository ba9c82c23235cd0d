/*
 * Turns the scene's enabled renderer components into draw-list items. AppendWorldItems walks the
 * current world and hands its objects to one ItemBuilder; Visit picks an Add method by component
 * type, and that method copies the component's state into an item or returns early when there is
 * nothing to show. Existing items are kept, so a caller that wants a fresh frame clears the list
 * first.
 */
#include "platform/present/world_items.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/trail_renderer.h"
#include "platform/present/sprite_style.h"

namespace sg {

namespace {

// Emission brightens towards white; from half emission the surface ignores the light.
constexpr float kUnlitEmission = 0.5f;

// Holds only a reference to the list, which must outlive the builder.
class ItemBuilder {
 public:
  explicit ItemBuilder(DrawList& list) : list_(list) {}

  void Visit(GameObject& go) {
    // Culling masks have 32 bits, one per layer, so layer 40 is treated as 31 and -1 as 0.
    const uint8_t layer = uint8_t(std::clamp(go.layer(), 0, 31));
    for (const auto& c : go.components()) {
      Component* component = c.get();
      if (component->isDestroyed() || !component->enabled())
        continue;
      // The first matching cast wins, so a component adds at most one item.
      if (auto* m = dynamic_cast<MeshRenderer*>(component))
        AddMesh(go, *m, layer);
      else if (auto* s = dynamic_cast<SpriteRenderer*>(component))
        AddSprite(go, *s, layer);
      else if (auto* l = dynamic_cast<LineRenderer*>(component))
        AddLine(go, *l, layer);
      else if (auto* t = dynamic_cast<TrailRenderer*>(component))
        AddTrail(go, *t, layer);
      else if (auto* p = dynamic_cast<ParticleSystem*>(component))
        AddParticles(go, *p, layer);
    }
  }

 private:
  static Mat4 DrawMatrix(GameObject& go) { return go.transform().localToWorldMatrix(); }

  void AddMesh(GameObject& go, const MeshRenderer& renderer, uint8_t layer) {
    const Material* material = renderer.sharedMaterial.get();
    Color color = material ? material->color() : Color::White();
    // Opacity multiplies the material's alpha: 0.8 at opacity 0.5 gives 0.4, which makes the mesh
    // see-through. At zero the mesh is left out.
    color.a *= std::clamp(renderer.opacity, 0.0f, 1.0f);
    if (color.a <= 0)
      return;
    const float emission = material ? std::clamp(material->emission, 0.0f, 1.0f) : 0.0f;
    MeshInstance m;
    m.mesh = renderer.mesh;
    m.model = DrawMatrix(go);
    // Emission moves the colour at most 30% of the way to white. Emission 0.5 takes a red of 0.4
    // to 0.49 and also turns the light off. The white end carries the same alpha, so the blend
    // leaves opacity alone.
    m.color = Color::Lerp(color, Color::White().WithAlpha(color.a), emission * 0.3f);
    m.unlit = (material && material->unlit) || emission >= kUnlitEmission;
    m.castShadows = renderer.castShadows;
    m.layer = layer;
    list_.meshes.push_back(m);
  }

  void AddSprite(GameObject& go, const SpriteRenderer& renderer, uint8_t layer) {
    Color color = renderer.color;
    if (const Material* m = renderer.material.get()) {
      const Color tint = m->color();
      color = {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    }
    if (color.a <= 0)
      return;
    SpriteQuad s;
    s.model = DrawMatrix(go);
    // A flip is a negative size, which mirrors the quad's corners. The style below gets the
    // unflipped size, since it derives corner and ring lengths from it.
    s.size = {renderer.flipX ? -renderer.size.x : renderer.size.x,
              renderer.flipY ? -renderer.size.y : renderer.size.y};
    s.style = StyleForSprite(renderer.sprite, color, renderer.size);
    s.layer = layer;
    s.sortingLayer = int16_t(renderer.sortingLayer);
    s.sortingOrder = renderer.sortingOrder;
    list_.sprites.push_back(s);
  }

  void AddLine(GameObject& go, const LineRenderer& renderer, uint8_t layer) {
    // A strip needs two points to have any length.
    if (renderer.positions.size() < 2)
      return;
    Polyline line;
    line.points.reserve(renderer.positions.size());
    for (const Vec3& p : renderer.positions)
      line.points.push_back(renderer.useWorldSpace ? p : go.transform().TransformPoint(p));
    line.startColor = renderer.startColor;
    line.endColor = renderer.endColor;
    line.startWidth = renderer.startWidth;
    line.endWidth = renderer.endWidth;
    line.loop = renderer.loop;
    line.layer = layer;
    line.sortingLayer = int16_t(renderer.sortingLayer);
    line.sortingOrder = renderer.sortingOrder;
    list_.lines.push_back(std::move(line));
  }

  // Builds a polyline from the oldest point to the object, so the trail's end values belong to the
  // line's start and its start values to the line's end. Each point gets its own colour, keeping
  // both vectors the same length.
  void AddTrail(GameObject& go, const TrailRenderer& trail, uint8_t layer) {
    const auto& points = trail.points();
    const Vec3 head = go.transform().position();
    if (points.empty() || (points.size() == 1 && points[0].position == head))
      return;
    Polyline line;
    auto freshness = [&](float age) {
      // 1 for a new point, 0 once its age reaches trail.time: age 0.25 of 1 gives 0.75. A time of
      // zero or less counts as fresh, which avoids the division.
      return trail.time > 0 ? std::clamp(1 - age / trail.time, 0.0f, 1.0f) : 1.0f;
    };
    for (const TrailRenderer::Point& p : points) {
      line.points.push_back(p.position);
      line.colors.push_back(Color::Lerp(trail.endColor, trail.startColor, freshness(p.age)));
    }
    // Joins the last recorded point to the object's present position, without adding a zero-length
    // piece when they coincide.
    if (points.back().position != head) {
      line.points.push_back(head);
      line.colors.push_back(trail.startColor);
    }
    // The tail is as wide as its oldest point's age allows: widths 1 to 0 with freshness 0.25 give
    // 0.25.
    line.startWidth =
        trail.endWidth + (trail.startWidth - trail.endWidth) * freshness(points.front().age);
    line.endWidth = trail.startWidth;
    line.layer = layer;
    line.sortingLayer = int16_t(trail.sortingLayer);
    line.sortingOrder = trail.sortingOrder;
    list_.lines.push_back(std::move(line));
  }

  void AddParticles(GameObject& go, const ParticleSystem& system, uint8_t layer) {
    if (system.particles().empty())
      return;
    ParticleBatch batch;
    // White lets each particle's own colour through unchanged, as the two are multiplied. The
    // style is made for a 1 by 1 quad because particle sizes differ.
    batch.style = StyleForSprite(system.sprite, Color::White(), {1, 1});
    batch.layer = layer;
    batch.sortingLayer = int16_t(system.sortingLayer);
    batch.sortingOrder = system.sortingOrder;
    const Mat4 local = go.transform().localToWorldMatrix();
    batch.particles.reserve(system.particles().size());
    for (const ParticleSystem::Particle& p : system.particles()) {
      Particle out;
      // World-space particles stay where they are when the object moves; the others follow its
      // matrix. Here the matrix is applied to positions only.
      out.position = system.simulateInWorldSpace ? p.position : local.TransformPoint(p.position);
      out.size = system.SizeOf(p);
      out.rotationDeg = p.rotationDeg;
      out.color = system.ColorOf(p);
      batch.particles.push_back(out);
    }
    list_.particles.push_back(std::move(batch));
  }

  DrawList& list_;
};

}  // namespace

void AppendWorldItems(DrawList& list) {
  ItemBuilder builder(list);
  World::Current().ForEachObject(false, [&](GameObject& go) {
    builder.Visit(go);
    return false;
  });
}

}  // namespace sg
