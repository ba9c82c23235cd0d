#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

// One tank arena, as data: what a scene builder needs to lay it out. Coordinates are world
// units with the arena's middle at (0, 0); the floor runs from -kHalfWidth to kHalfWidth across
// and -kHalfHeight to kHalfHeight up, and the outer walls are added around it.
struct TankArena {
  static constexpr float kHalfWidth = 9;
  static constexpr float kHalfHeight = 6.5f;

  struct Block {  // a wall piece
    Vec2 centre;
    Vec2 size;
    float degrees = 0;
  };
  struct Pose {
    Vec2 at;
    float degrees = 0;  // the facing (local x) from +x
  };
  struct Turret {
    Pose pose;
    bool watching = false;  // turns towards the nearest tank and fires only at one
    float shootTime = 3;
    float senseRadius = 7;
  };
  struct Pad {  // a conveyor on the "Effector" layer
    Vec2 centre;
    Vec2 size;
    Vec2 direction;
    float speed = 2.2f;
  };

  std::string scene;
  Color floor = Color::Rgb8(222, 210, 176);
  Color floorLines = Color::Rgb8(208, 194, 158);
  Color wall = Color::Rgb8(92, 84, 74);
  Color wallTop = Color::Rgb8(132, 122, 108);
  Color surround = Color::Rgb8(64, 82, 60);

  std::vector<Block> walls;
  std::vector<Vec2> hazards;  // breakable crates, one unit square
  std::vector<Turret> turrets;
  std::vector<Pad> pads;
  // Tank battle and deathmatch: one start per colour (red, blue, green, yellow). Capture the
  // flag: six, by spawn slot (red, orange, yellow, blue, violet, green).
  std::vector<Pose> spawns;
  // The bonus plane (tank battle only): its two entry points and the drop zones on its lanes.
  std::vector<Pose> planeStarts;
  std::vector<Vec2> dropZones;
  // Capture the flag: each side's flag and base (red side, blue side).
  std::array<Vec2, 2> flags{};
  std::array<Vec2, 2> bases{};
  std::vector<Vec2> waypoints;  // the bots' ways round the walls to the flags
};

// The thirteen arenas, by scene name: "TankMap1".."TankMap8", "TankDeathmatch1",
// "TankDeathmatch2", "TankFlag1".."TankFlag3".
const std::vector<TankArena>& TankArenas();
const TankArena* FindTankArena(const std::string& scene);

}  // namespace sg
