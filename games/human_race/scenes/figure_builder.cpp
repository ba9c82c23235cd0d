/*
 * Builds the runner figure and the prefabs for effects around it. BuildFigure wraps the shared
 * figure builder, puts one material on the whole body and attaches the runner animations; the
 * dancer reuses it. Each prefab pairs a name with a function that fills a root object, and both
 * bursts get their cubes from AddPieces.
 */
#include "games/human_race/scenes/figure_builder.h"

#include <cmath>
#include "common/figure/figure_builder.h"
#include "games/human_race/death_explosion.h"
#include "games/human_race/explosion_piece.h"
#include "games/human_race/runner_colors.h"
#include "games/human_race/scenes/runner_animations.h"

#include "platform/graphics/animator.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/random/random.h"

namespace sg::human_scene {

namespace {

// Position and scale are local, so the part moves along with its parent.
GameObject* Part(GameObject& parent, const char* name, PrimitiveMesh mesh, Vec3 at, Vec3 scale,
                 const MaterialPtr& material) {
  GameObject* go = GameObject::Create(name, &parent);
  go->transform().SetLocalPosition(at);
  go->transform().SetLocalScale(scale);
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->SetSharedMaterial(material);
  return go;
}

// A burst of `count` small cubes thrown outwards, for explosions and celebrations.
void AddPieces(GameObject& root, int count, float speed, const MaterialPtr& material,
               bool randomColours) {
  for (int i = 0; i < count; ++i) {
    MaterialPtr m = material;
    // Each cube gets its own material here, so the colours vary within one burst; otherwise all
    // cubes share the one passed in.
    if (randomColours)
      m = Material::Create("Confetti", kRunnerColors[size_t(Random::Range(0, kRunnerColorCount))]);
    GameObject* piece = Part(root, "Piece", PrimitiveMesh::kBox, {}, Vec3::One() * 0.18f, m);
    auto* motion = piece->AddComponent<ExplosionPiece>();
    const Vec3 dir = Random::onUnitSphere();
    // The absolute value plus 0.4 sends every cube upwards, and the small z share keeps the burst
    // close to the plane of the course. At speed 7 the upward part lies between 2.8 and 9.8.
    motion->velocity = Vec3{dir.x, std::abs(dir.y) + 0.4f, dir.z * 0.3f} * speed;
    motion->spin = Random::onUnitSphere() * 400;
  }
}

}  // namespace

RunnerFigure BuildFigure(GameObject& parent, const MaterialPtr& material) {
  figure::FigureLook look = figure::OneColour(material ? material->color() : Color::White());
  const figure::FigureParts built = figure::BuildFigure(parent, look);
  // One material on every part, like the runners' single-coloured skins; the face is sprites.
  for (MeshRenderer* renderer : built.root->GetComponentsInChildren<MeshRenderer>(true))
    renderer->SetSharedMaterial(material);
  // The figure's soles sit on the bottom of the runner's capsule (one unit tall, centred).
  built.root->transform().SetLocalPosition({0, -0.5f, 0});
  // The controller goes on before the figure is returned, so callers such as DancerPrefab can set
  // animation triggers at once.
  built.animator->SetController(RunnerController());
  RunnerFigure parts;
  parts.body = built.body;
  parts.clothing = built.clothing;
  parts.hair = built.hair;
  parts.animator = built.animator;
  return parts;
}

Prefab DeathExplosionPrefab() {
  return Prefab("DeathExplosion", [](GameObject& root) {
    root.AddComponent<DeathExplosion>();
    // Twelve cubes share one white material.
    AddPieces(root, 12, 7, Material::Create("Piece", Color::White()), false);
  });
}

Prefab TrailPrefab() {
  return Prefab("Trail", [](GameObject& root) {
    auto material = Material::Create("Trail", Color::Rgb8(255, 230, 120, 200));
    material->emission = 1;
    // The streak is 0.9 long and centred at -0.4, so it runs from -0.85 to 0.05 and lies almost
    // wholly behind the root's origin.
    Part(root, "Streak", PrimitiveMesh::kBox, {0, 0.3f, -0.4f}, {0.08f, 0.3f, 0.9f}, material);
  });
}

Prefab DancerPrefab() {
  return Prefab("AIPlayer", [](GameObject& root) {
    root.transform().SetEulerAngles({0, 180, 0});
    BuildFigure(root, Material::Create("Dancer", Color::Rgb8(250, 250, 245)));
    // Must follow BuildFigure, which creates the animator below the root.
    if (auto* anim = root.GetComponentInChildren<Animator>())
      anim->SetTrigger("Dance");
  });
}

Prefab WonEffectPrefab() {
  return Prefab("WonEffect", [](GameObject& root) {
    // The null material is never used, because random colours replace it for each cube.
    AddPieces(root, 30, 9, nullptr, true);
    // The cubes are children of the root, so this removes the whole burst after six seconds.
    Destroy(&root, 6);
  });
}

}  // namespace sg::human_scene
