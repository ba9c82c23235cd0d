#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/math/vec.h"

namespace sg {

class GameObject;
struct PhysicsMaterial2D;
struct BumperArena;

namespace bumper_scene {

// What the arena gives the controller and the cars, sides in colour order.
struct BuiltArena {
  GameObject* root = nullptr;
  std::array<GameObject*, 4> goalLines{};  // triggers tagged "RedTeam"...; on
  std::array<GameObject*, 4> walls{};      // solid, off until the side is knocked out
  std::array<GameObject*, 4> boundaryHolders{};
  std::array<Vec2, 4> trackCentres{};
  std::array<Vec2, 4> trackMin{}, trackMax{};  // the ends of each track (world)
  std::vector<GameObject*> launchPoints;
  GameObject* balls = nullptr;  // the parent of launched balls
};

// The square arena: floor, side colours, corner blocks, goal lines, knock-out walls, the hub
// with its launch points, and each side's boundary holder.
BuiltArena BuildArena(const BumperArena& arena);

// Frictionless, bounceless: the arena's walls and the cars slide along each other.
std::shared_ptr<const PhysicsMaterial2D> Slick();

}  // namespace bumper_scene
}  // namespace sg
