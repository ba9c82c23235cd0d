#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/nav/nav_mesh.h"
#include "platform/nav/nav_mesh_agent.h"
#include "platform/nav/nav_mesh_surface.h"
#include "platform/nav/nav_system.h"
#include "platform/physics3d/box_collider.h"
#include "support/engine_fixture.h"

namespace sg::testing {

// Builders for navigation scenes. All lengths in metres; agents are 0.5 wide (radius) and 2 tall.
//
// The fixture level, seen from above (y up, floors' tops at y = 0):
//
//   z = 10  +---------------------+   +--------+
//           |          |opening   |gap| island |
//   z = 5   |          +          |   |        |
//           |  ramp    W          |   |        |
//           |  up to   a          |   |        |
//           |  the     l          |   |        |
//           |  ledge   l          |   |        |
//   z = -10 +---------------------+   +--------+
//         x = -10      0         10  12        20
//
// The wall (1 thick, 3 high) runs from z = -10 to z = 5 along x = 0. A ledge 1.5 high covers
// x -10..-6, z -10..-6; a ramp climbs to it from z = -2 to z = -6.
class NavSceneTest : public EngineFixture {
 protected:
  static constexpr float kLedgeHeight = 1.5f;

  explicit NavSceneTest(std::vector<SceneDefinition> scenes = {})
      : EngineFixture(std::move(scenes)) {}

  static GameObject* Box(const std::string& name, Vec3 position, Vec3 size, Vec3 euler = {}) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->transform().SetEulerAngles(euler);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
  }
  static NavMeshSurface* Surface() {
    return GameObject::Create("Navigation")->AddComponent<NavMeshSurface>();
  }
  static void FixtureLevel() {
    Box("FloorA", {0, -0.5f, 0}, {20, 1, 20});
    Box("Wall", {0, 1.5f, -2.5f}, {1, 3, 15});
    Box("Ledge", {-8, kLedgeHeight * 0.5f, -8}, {4, kLedgeHeight, 4});
    // The ramp: 4 wide, from (z -2, y 0) up to (z -6, y 1.5), 0.2 thick, its top on that line.
    const float run = 4, rise = kLedgeHeight;
    const float angle = std::atan2(rise, run) * 57.29578f;
    const float length = std::sqrt(run * run + rise * rise);
    Box("Ramp", {-8, rise * 0.5f - 0.1f, -4}, {4, 0.2f, length}, {angle, 0, 0});
    Box("Island", {16, -0.5f, 0}, {8, 1, 20});
    Surface();
  }
  // A 60 × 60 open floor.
  static void OpenFloor() {
    Box("Floor", {0, -0.5f, 0}, {60, 1, 60});
    Surface();
  }
  static NavMeshAgent* Agent(const std::string& name, Vec3 position) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    return go->AddComponent<NavMeshAgent>();
  }
  static float Flat(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
};

}  // namespace sg::testing
