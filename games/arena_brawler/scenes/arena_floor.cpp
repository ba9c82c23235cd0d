/*
 * Builds an arena's geometry from its layout: floor, blocks and clouds are all scaled primitives
 * made by Piece, and the callers add colliders and tags only where a piece takes part in play.
 * Slab tops lie at height zero and blocks stand on that plane, so characters can be placed at y =
 * 0. The navigation surface is created last, once the floor and blocks exist.
 */
#include "games/arena_brawler/scenes/arena_floor.h"

#include <cmath>
#include <string>

#include "games/arena_brawler/arena_keys.h"
#include "platform/core/game_object.h"
#include "platform/graphics/light.h"
#include "platform/graphics/material.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/nav/nav_mesh_modifier.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/capsule_collider.h"
#include "platform/random/random.h"

namespace sg::arena_scene {

namespace {

using arena_layouts::ArenaLayout;
using arena_layouts::Block;
using arena_layouts::BlockKind;
using arena_layouts::Slab;

constexpr float kSlabThickness = 1.2f;
constexpr float kTrim = 0.18f;  // the bright rim round the top, so that the edge reads

// Makes a drawn primitive without collider or tag, so a piece is mere scenery until its caller
// adds them.
GameObject* Piece(GameObject* parent, std::string name, Vec3 at, Vec3 size, float yaw,
                  const MaterialPtr& material, PrimitiveMesh mesh = PrimitiveMesh::kBox) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->transform().SetPosition(at);
  go->transform().SetEulerAngles({0, yaw, 0});
  go->transform().SetLocalScale(size);
  auto* renderer = go->AddComponent<MeshRenderer>();
  renderer->mesh = mesh;
  renderer->SetSharedMaterial(material);
  return go;
}

void AddSlab(GameObject* root, const Slab& slab, int index, const MaterialPtr& top,
             const MaterialPtr& trim, const MaterialPtr& rock) {
  // Half the thickness down, the centre at -0.6 puts the walking surface at 0 and the underside at
  // -1.2.
  const Vec3 at{slab.centre.x, -kSlabThickness / 2, slab.centre.y};
  GameObject* floor = Piece(root, "Floor" + std::to_string(index), at,
                            {slab.size.x, kSlabThickness, slab.size.y}, slab.yaw, top);
  floor->SetTag(arena_keys::kArenaTag);
  floor->AddComponent<BoxCollider>();
  // A rim a little lower and wider than the top, and the rock hanging under it: drawn only.
  Piece(root, "Rim", at + Vec3{0, -kTrim, 0},
        {slab.size.x + kTrim, kSlabThickness, slab.size.y + kTrim}, slab.yaw, trim);
  // The rock is 2.4 high and centred at -2.4, so it runs from the slab's underside at -1.2 down to
  // -3.6.
  Piece(root, "Rock", {slab.centre.x, -kSlabThickness - 1.2f, slab.centre.y},
        {slab.size.x * 0.8f, 2.4f, slab.size.y * 0.8f}, slab.yaw, rock);
  // Spanning -3.3 to -5.5, the tip starts 0.3 inside the rock, so no gap shows between them.
  Piece(root, "RockTip", {slab.centre.x, -kSlabThickness - 3.2f, slab.centre.y},
        {slab.size.x * 0.45f, 2.2f, slab.size.y * 0.45f}, slab.yaw + 20, rock);
}

void AddBlock(GameObject* root, const Block& block, const MaterialPtr& crate,
              const MaterialPtr& stone) {
  const Vec3 at{block.centre.x, block.height / 2, block.centre.y};
  GameObject* go = nullptr;
  if (block.kind == BlockKind::kPillar) {
    // The cylinder mesh is two units tall, so half the height as scale gives the full height: a
    // pillar 3 high has scale 1.5 and centre 1.5. Only size.x counts, used for both widths to keep
    // it round.
    go = Piece(root, "Pillar", at, {block.size.x, block.height / 2, block.size.x}, block.yaw, stone,
               PrimitiveMesh::kCylinder);
    auto* capsule = go->AddComponent<CapsuleCollider>();
    // Radius and height are in the mesh's own units; the object's scale stretches them to the
    // pillar's size.
    capsule->SetRadius(0.5f);
    capsule->SetHeight(2);
  } else {
    go = Piece(root, block.kind == BlockKind::kCrate ? "Crate" : "Bumper", at,
               {block.size.x, block.height, block.size.y}, block.yaw,
               block.kind == BlockKind::kCrate ? crate : stone);
    go->AddComponent<BoxCollider>();
  }
  // Part of the arena (a thrown character that lands on it walks again), never walked on.
  go->SetTag(arena_keys::kArenaTag);
  go->AddComponent<NavMeshModifier>()->area = NavArea::kNotWalkable;
}

void AddClouds(const ArenaLayout& layout) {
  GameObject* clouds = GameObject::Create("Clouds");
  const auto white = Material::Create("Cloud", Color::Rgb8(255, 255, 255));
  white->emission = 0.75f;
  // The same clouds every match: their places come from the arena, not the match's draws.
  for (int i = 0; i < 14; ++i) {
    // Each step turns about 137.5 degrees, so the clouds spread round the arena without lining up.
    // In "s3", cloud 7 gets radius 9 + 4.4 + 3 = 16.4 and height -21. The scene name must not be
    // empty, and its last character is read as a digit.
    const float a = float(i) * 2.39996f;
    const float r = 9 + 2.2f * float(i % 5) + float(layout.scene.back() - '0');
    const Vec3 at{r * std::cos(a), -18 - float(i % 3) * 3, r * std::sin(a)};
    GameObject* cloud = Piece(clouds, "Cloud", at, {3 + float(i % 3), 0.8f, 2}, float(i * 37),
                              white, PrimitiveMesh::kSphere);
    cloud->GetComponent<MeshRenderer>()->castShadows = false;
  }
}

}  // namespace

void BuildArenaFloor(const ArenaLayout& layout) {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({58, -30, 0});
  sun->AddComponent<Light>()->intensity = 1.05f;

  GameObject* root = GameObject::Create("Arena");
  const auto top = Material::Create("ArenaTop", layout.top);
  const auto trim = Material::Create("ArenaRim", layout.accent);
  const auto rock = Material::Create("ArenaRock", layout.side);
  const auto crate = Material::Create("Crate", Color::Rgb8(200, 140, 80));
  const auto stone = Material::Create("Stone", Color::Rgb8(165, 165, 175));
  for (size_t i = 0; i < layout.floor.size(); ++i)
    AddSlab(root, layout.floor[i], int(i), top, trim, rock);
  for (const Block& block : layout.blocks)
    AddBlock(root, block, crate, stone);
  AddClouds(layout);

  // The radius is a little over the fighters' agent radius of 0.42 and keeps the walkable area
  // that far in from the slab edges.
  auto* surface = GameObject::Create("Navigation")->AddComponent<NavMeshSurface>();
  surface->settings.agentRadius = 0.45f;
}

}  // namespace sg::arena_scene
