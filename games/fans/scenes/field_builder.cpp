/*
 * Builds the still world of the match from the layout's half size and surface height: sun, lawn,
 * fence, plants and the navigation object. It is all centred on the origin with the lawn's top at
 * field.surface, so the pieces move together when either value changes. The lawn and the four
 * fence sides pass true to AddWorldBlock; the stripes, meadow and plants pass false.
 */
#include "games/fans/scenes/field_builder.h"

#include <string>

#include "common/world_block.h"
#include "platform/core/game_object.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/physics3d/box_collider.h"

namespace sg::fans_scene {

namespace {

constexpr float kFenceHeight = 0.8f;
constexpr float kFenceThickness = 0.5f;
constexpr int kStripes = 10;

void AddTree(GameObject* parent, Vec3 at, float size, const MaterialPtr& trunk,
             const MaterialPtr& leaves) {
  // The foot of the tree is at the given point and its parts scale with size. AddWorldBlock gets
  // full world positions here, not offsets from the tree.
  GameObject* tree = GameObject::Create("Tree", parent);
  tree->transform().SetPosition(at);
  AddWorldBlock(tree, "Trunk", at + Vec3{0, size * 0.5f, 0},
                {size * 0.3f, size * 0.5f, size * 0.3f}, trunk, false, PrimitiveMesh::kCylinder);
  AddWorldBlock(tree, "Crown", at + Vec3{0, size * 1.4f, 0}, Vec3::One() * size * 1.3f, leaves,
                false, PrimitiveMesh::kSphere);
}

}  // namespace

void BuildField(const fans_field::FieldLayout& field) {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({55, -35, 0});
  sun->AddComponent<Light>()->intensity = 1.05f;

  GameObject* root = GameObject::Create("Field");
  const float h = field.halfSize, top = field.surface;
  const auto lawn = Material::Create("Lawn", Color::Rgb8(120, 196, 96));
  const auto stripe = Material::Create("LawnStripe", Color::Rgb8(108, 184, 86));
  const auto fence = Material::Create("Fence", Color::Rgb8(250, 250, 244));
  const auto outside = Material::Create("Meadow", Color::Rgb8(92, 160, 84));
  const auto trunk = Material::Create("Trunk", Color::Rgb8(140, 96, 60));
  const auto leaves = Material::Create("Leaves", Color::Rgb8(60, 140, 70));
  const auto flowers = Material::Create("Flowers", Color::Rgb8(250, 120, 150));

  AddWorldBlock(root, "Lawn", {0, top - 0.5f, 0}, {2 * h, 1, 2 * h}, lawn, true);
  // Mown stripes across the lawn: flat, drawn only, so the field reads as a pitch.
  const float width = 2 * h / kStripes;
  // Only even strips get a block; the lawn shows between them. With h = 20 each is 4 wide, centred
  // at x = -18, -10, -2, 6 and 14.
  for (int i = 0; i < kStripes; i += 2) {
    AddWorldBlock(root, "Stripe" + std::to_string(i),
                  {-h + width * (float(i) + 0.5f), top + 0.005f, 0}, {width, 0.01f, 2 * h}, stripe,
                  false, PrimitiveMesh::kBox)
        ->GetComponent<MeshRenderer>()
        ->castShadows = false;
  }
  // Its top is at top - 0.1, just under the lawn's, so the two surfaces do not flicker where they
  // overlap.
  AddWorldBlock(root, "Meadow", {0, top - 0.6f, 0}, {6 * h, 1, 6 * h}, outside, false,
                PrimitiveMesh::kBox);
  // The fence's inner face falls exactly on the lawn's edge. With h = 20, e is 20.25 and the north
  // and south sides are 41 long, reaching the outer corners at 20.5, so no gap is left there.
  const float y = top + kFenceHeight / 2, e = h + kFenceThickness / 2;
  AddWorldBlock(root, "FenceNorth", {0, y, e},
                {2 * e + kFenceThickness, kFenceHeight, kFenceThickness}, fence, true);
  AddWorldBlock(root, "FenceSouth", {0, y, -e},
                {2 * e + kFenceThickness, kFenceHeight, kFenceThickness}, fence, true);
  AddWorldBlock(root, "FenceEast", {e, y, 0}, {kFenceThickness, kFenceHeight, 2 * e}, fence, true);
  AddWorldBlock(root, "FenceWest", {-e, y, 0}, {kFenceThickness, kFenceHeight, 2 * e}, fence, true);

  // Trees and flower beds outside the fence, a few on every side.
  GameObject* decor = GameObject::Create("Decor", root);
  for (int i = 0; i < 8; ++i) {
    // Eight even steps: with h = 20, from -17.5 to 17.5, 5 apart. Sizes repeat as 1.1, 1.35 and
    // 1.6.
    const float along = -h + 2 * h * (float(i) + 0.5f) / 8;
    const float size = 1.1f + 0.25f * float(i % 3);
    AddTree(decor, {along, top, h + 4}, size, trunk, leaves);
    AddTree(decor, {-h - 4, top, along}, size, trunk, leaves);
    AddTree(decor, {h + 4, top, -along}, size, trunk, leaves);
    // The south side, where the camera stands, gets low beds; trees there could hide the field.
    AddWorldBlock(decor, "FlowerBed", {along, top + 0.1f, -h - 3}, {2.4f, 0.25f, 1.2f}, flowers,
                  false, PrimitiveMesh::kBox);
  }

  auto* surface = GameObject::Create("Navigation")->AddComponent<NavMeshSurface>();
  // Keeps paths half a unit away from the fence.
  surface->settings.agentRadius = 0.5f;
}

}  // namespace sg::fans_scene
