/*
 * Builds the city's objects from a finished layout: light, ground, streets, buildings, border
 * walls, trees, waypoints and the navigation surface. Positions are centred on the origin, with
 * halfSize as the distance to the ground's edge, and a layout point's y becomes world z. The flag
 * passed to AddWorldBlock is true for the ground, buildings and walls, and false for pieces that
 * are only drawn.
 */
#include "games/crowd/scenes/city_builder.h"

#include <string>

#include "common/world_block.h"
#include "games/crowd/crowd_keys.h"
#include "games/crowd/waypoint_registry.h"
#include "platform/core/game_object.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/nav/nav_mesh_modifier.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/physics3d/box_collider.h"

namespace sg::crowd_scene {

namespace {

constexpr float kWallHeight = 1.2f;
constexpr float kWallThickness = 1;
constexpr float kPavement = 0.08f;

void AddTree(GameObject* parent, Vec3 at, const MaterialPtr& trunk, const MaterialPtr& leaves) {
  GameObject* tree = GameObject::Create("Tree", parent);
  AddWorldBlock(tree, "Trunk", at + Vec3{0, 0.9f, 0}, {0.35f, 0.9f, 0.35f}, trunk, false,
                PrimitiveMesh::kCylinder);
  AddWorldBlock(tree, "Crown", at + Vec3{0, 2.4f, 0}, {1.9f, 1.9f, 1.9f}, leaves, false,
                PrimitiveMesh::kSphere);
}

}  // namespace

void BuildCity(const crowd_city::CityLayout& city) {
  GameObject* sun = GameObject::Create("Sun");
  sun->transform().SetEulerAngles({55, -30, 0});
  sun->AddComponent<Light>()->intensity = 1.05f;

  GameObject* root = GameObject::Create("City");
  const float h = city.halfSize;
  const auto asphalt = Material::Create("Asphalt", Color::Rgb8(92, 98, 110));
  const auto pavement = Material::Create("Pavement", Color::Rgb8(196, 192, 184));
  const auto stripe = Material::Create("Stripe", Color::Rgb8(245, 240, 220));
  const auto grass = Material::Create("Grass", Color::Rgb8(110, 170, 90));
  const auto wall = Material::Create("CityWall", Color::Rgb8(170, 160, 150));
  const auto trunk = Material::Create("Trunk", Color::Rgb8(130, 90, 60));
  const auto leaves = Material::Create("Leaves", Color::Rgb8(70, 150, 80));

  // The centre lies half the thickness below zero, which puts the top at y = 0, the height of the
  // waypoints.
  AddWorldBlock(root, "Ground", {0, -0.5f, 0}, {2 * h, 1, 2 * h}, asphalt, true);
  // Its top is at -0.55 + 0.5 = -0.05, just under the ground's, so the two faces do not flicker
  // where they overlap.
  AddWorldBlock(root, "Outskirts", {0, -0.55f, 0}, {8 * h, 1, 8 * h}, grass, false)
      ->GetComponent<MeshRenderer>()
      ->castShadows = false;

  // Pavements under the blocks, drawn only; lane marks down the middle of every street.
  const float pitch = city.blockSize + city.streetWidth;
  for (const Vec2& b : city.blocks) {
    // Centred at 0.04, the slab reaches from 0 to 0.08; the extra 1.2 makes it stick out 0.6 on
    // each side of the block.
    AddWorldBlock(root, "Pavement", {b.x, kPavement / 2, b.y},
                  {city.blockSize + 1.2f, kPavement, city.blockSize + 1.2f}, pavement, false);
  }
  const float line0 = -h + city.streetWidth / 2;
  // With halfSize 50, streetWidth 10 and blockSize 20, pitch is 30, line0 is -45 and the limit is
  // 90.01, so i runs from 0 to 3 and the streets lie at -45, -15, 15 and 45. The 0.01 keeps the
  // last street when rounding lifts the product slightly.
  for (int i = 0; float(i) * pitch <= 2 * h - city.streetWidth + 0.01f; ++i) {
    const float at = line0 + pitch * float(i);
    for (const Vec2& b : city.blocks) {
      // Takes just the blocks within one pitch before this street, so a row does not get a mark
      // for every column. In the example above, the street at -15 takes blocks with x between -45
      // and -15.
      if (b.x > at - pitch && b.x < at) {
        AddWorldBlock(root, "Lane", {at, 0.01f, b.y}, {0.25f, 0.02f, city.blockSize * 0.5f}, stripe,
                      false)
            ->GetComponent<MeshRenderer>()
            ->castShadows = false;
      }
      // The same test along z, for the streets that run the other way.
      if (b.y > at - pitch && b.y < at) {
        AddWorldBlock(root, "Lane", {b.x, 0.01f, at}, {city.blockSize * 0.5f, 0.02f, 0.25f}, stripe,
                      false)
            ->GetComponent<MeshRenderer>()
            ->castShadows = false;
      }
    }
  }

  GameObject* buildings = GameObject::Create("Buildings", root);
  // Roofs are no place to walk: only the streets make the mesh.
  buildings->AddComponent<NavMeshModifier>()->area = NavArea::kNotWalkable;
  int n = 0;
  for (const crowd_city::Building& b : city.buildings) {
    // Each its own material: the one hiding the player turns see-through alone.
    GameObject* go = AddWorldBlock(
        buildings, "Building" + std::to_string(n++), {b.centre.x, b.height / 2, b.centre.y},
        {b.size.x, b.height, b.size.y}, Material::Create("Facade", b.colour), true);
    go->SetTag(crowd_keys::kBuildingsTag);
  }

  // The walls' centres sit half a thickness beyond the edge, so the inner faces stand at halfSize:
  // for 50, e is 50.5.
  const float y = kWallHeight / 2, e = h + kWallThickness / 2;
  // North and south are one thickness longer, 2 * 50.5 + 1 = 102, and fill the corners; the other
  // two, 101 long, end inside them.
  AddWorldBlock(root, "WallNorth", {0, y, e}, {2 * e + kWallThickness, kWallHeight, kWallThickness},
                wall, true);
  AddWorldBlock(root, "WallSouth", {0, y, -e},
                {2 * e + kWallThickness, kWallHeight, kWallThickness}, wall, true);
  AddWorldBlock(root, "WallEast", {e, y, 0}, {kWallThickness, kWallHeight, 2 * e}, wall, true);
  AddWorldBlock(root, "WallWest", {-e, y, 0}, {kWallThickness, kWallHeight, 2 * e}, wall, true);

  // Trees outside the wall, along every side.
  GameObject* decor = GameObject::Create("Trees", root);
  for (int i = 0; i < 10; ++i) {
    // The half step centres the row: with halfSize 50 the trees stand at -45, -35 and so on up to
    // 45.
    const float along = -h + 2 * h * (float(i) + 0.5f) / 10;
    AddTree(decor, {along, 0, h + 3}, trunk, leaves);
    AddTree(decor, {along, 0, -h - 3}, trunk, leaves);
    AddTree(decor, {h + 3, 0, along}, trunk, leaves);
    AddTree(decor, {-h - 3, 0, along}, trunk, leaves);
  }

  GameObject* nodes = GameObject::Create("Waypoints");
  for (size_t i = 0; i < city.waypoints.size(); ++i) {
    GameObject* node = GameObject::Create("Node" + std::to_string(i), nodes);
    node->transform().SetPosition({city.waypoints[i].x, 0, city.waypoints[i].y});
  }
  nodes->AddComponent<WaypointRegistry>();

  auto* surface = GameObject::Create("Navigation")->AddComponent<NavMeshSurface>();
  // The agent radius keeps the walkable area this far from obstacles, which leaves room for a body
  // on the path.
  surface->settings.agentRadius = 0.35f;
}

}  // namespace sg::crowd_scene
