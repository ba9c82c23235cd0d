#include <initializer_list>

#include "party/minigames/tanks/arenas/tank_arena.h"

namespace sg {

namespace {

using Block = TankArena::Block;
using Pose = TankArena::Pose;
using Pad = TankArena::Pad;
using Turret = TankArena::Turret;

// Every layout is mirrored left to right and top to bottom (capture the flag: left to right), so
// each start sees the same arena.
// A piece on an axis is its own mirror image and is placed once.
void Mirror4(std::vector<Block>& out, Vec2 at, Vec2 size, float degrees = 0) {
  out.push_back({{at.x, at.y}, size, degrees});
  if (at.x != 0)
    out.push_back({{-at.x, at.y}, size, -degrees});
  if (at.y != 0)
    out.push_back({{at.x, -at.y}, size, -degrees});
  if (at.x != 0 && at.y != 0)
    out.push_back({{-at.x, -at.y}, size, degrees});
}
void Mirror4(std::vector<Vec2>& out, Vec2 at) {
  out.push_back(at);
  if (at.x != 0)
    out.push_back({-at.x, at.y});
  if (at.y != 0)
    out.push_back({at.x, -at.y});
  if (at.x != 0 && at.y != 0)
    out.push_back({-at.x, -at.y});
}
void MirrorX(std::vector<Block>& out, Vec2 at, Vec2 size, float degrees = 0) {
  out.push_back({{at.x, at.y}, size, degrees});
  out.push_back({{-at.x, at.y}, size, -degrees});
}
void MirrorX(std::vector<Vec2>& out, Vec2 at) {
  out.push_back(at);
  out.push_back({-at.x, at.y});
}

// The four colours start in their players' corners, turned towards the middle.
std::vector<Pose> CornerStarts() {
  return {{{-7.6f, -5.0f}, 45}, {{7.6f, -5.0f}, 135}, {{-7.6f, 5.0f}, -45}, {{7.6f, 5.0f}, -135}};
}

// A battle arena: corner starts and the plane's two lanes (in from the left below the middle,
// in from the right above it), with drop zones where the lanes cross open floor.
TankArena Battle(std::string scene, std::vector<Vec2> dropZones, float lane = 1.6f) {
  TankArena a;
  a.scene = std::move(scene);
  a.spawns = CornerStarts();
  a.planeStarts = {{{-11.0f, -lane}, 0}, {{11.0f, lane}, 180}};
  a.dropZones = std::move(dropZones);
  return a;
}

// A flag arena: the red side on the left, the blue side on the right; starts by spawn slot
// (red, orange, yellow, blue, violet, green), each with its door on the side wall.
TankArena Flags(std::string scene) {
  TankArena a;
  a.scene = std::move(scene);
  a.spawns = {{{-8.1f, -2.6f}, 0},  {{-8.1f, 2.6f}, 0},  {{-8.1f, 5.0f}, 0},
              {{8.1f, -2.6f}, 180}, {{8.1f, 2.6f}, 180}, {{8.1f, 5.0f}, 180}};
  a.flags = {Vec2{-6.2f, 0}, Vec2{6.2f, 0}};
  a.bases = a.flags;
  return a;
}

std::vector<TankArena> Build() {
  std::vector<TankArena> all;

  // 1 Crossroads: a pillar in the middle, four bars, crates guarding the middle.
  {
    TankArena a = Battle("TankMap1", {{-5, -1.6f}, {2.5f, -1.6f}, {5, 1.6f}, {-2.5f, 1.6f}});
    a.walls.push_back({{0, 0}, {1.4f, 1.4f}});
    Mirror4(a.walls, {4.6f, 3.0f}, {3.0f, 0.5f});
    a.hazards = {{2.3f, 0}, {-2.3f, 0}, {0, 2.5f}, {0, -2.5f}};
    all.push_back(std::move(a));
  }
  // 2 Pillars: a field of square pillars to hide behind.
  {
    TankArena a = Battle("TankMap2", {{-4, -1.6f}, {1.2f, -1.6f}, {4, 1.6f}, {-1.2f, 1.6f}});
    Mirror4(a.walls, {2.6f, 3.4f}, {1.0f, 1.0f});
    Mirror4(a.walls, {5.4f, 3.2f}, {1.0f, 1.0f});
    Mirror4(a.walls, {2.6f, 0.0f}, {1.0f, 1.0f});
    Mirror4(a.walls, {6.2f, 0.0f}, {1.0f, 1.0f});
    a.walls.push_back({{0, 4.8f}, {1.0f, 1.0f}});
    a.walls.push_back({{0, -4.8f}, {1.0f, 1.0f}});
    a.surround = Color::Rgb8(58, 74, 96);
    all.push_back(std::move(a));
  }
  // 3 Watchtower: a watching turret in the middle behind low walls.
  {
    TankArena a = Battle("TankMap3", {{-5.5f, -1.6f}, {3.2f, -1.6f}, {5.5f, 1.6f}, {-3.2f, 1.6f}});
    a.turrets.push_back({{{0, 0}, 90}, true, 2.5f, 6.0f});
    Mirror4(a.walls, {1.6f, 3.2f}, {2.2f, 0.5f});
    Mirror4(a.walls, {5.6f, 3.4f}, {0.5f, 2.0f});
    Mirror4(a.hazards, {7.0f, 1.6f});
    a.floor = Color::Rgb8(214, 218, 200);
    a.floorLines = Color::Rgb8(198, 204, 184);
    all.push_back(std::move(a));
  }
  // 4 Conveyors: two belts through the middle, running opposite ways.
  {
    TankArena a = Battle("TankMap4", {{-5, -3.6f}, {5, 3.6f}, {1.5f, -3.6f}, {-1.5f, 3.6f}}, 3.6f);
    a.pads.push_back({{0, 1.2f}, {12.0f, 1.3f}, {1, 0}});
    a.pads.push_back({{0, -1.2f}, {12.0f, 1.3f}, {-1, 0}});
    Mirror4(a.walls, {7.0f, 2.4f}, {0.5f, 2.0f});
    a.walls.push_back({{0, 0}, {3.0f, 0.5f}});
    a.hazards = {{0, 4.8f}, {0, -4.8f}};
    a.surround = Color::Rgb8(78, 70, 96);
    all.push_back(std::move(a));
  }
  // 5 Maze: corridors of short walls.
  {
    TankArena a = Battle("TankMap5", {{-6, -1.6f}, {0, -1.6f}, {6, 1.6f}, {0, 1.6f}});
    Mirror4(a.walls, {2.6f, 3.2f}, {0.5f, 2.4f});
    Mirror4(a.walls, {5.6f, 3.4f}, {2.4f, 0.5f});
    Mirror4(a.walls, {4.8f, 0.0f}, {0.5f, 1.6f});
    a.walls.push_back({{0, 4.4f}, {2.6f, 0.5f}});
    a.walls.push_back({{0, -4.4f}, {2.6f, 0.5f}});
    Mirror4(a.hazards, {1.2f, 0.0f});
    a.floor = Color::Rgb8(206, 196, 214);
    a.floorLines = Color::Rgb8(192, 180, 202);
    all.push_back(std::move(a));
  }
  // 6 Crate yard: crates to shoot through, and two fixed guns across the middle.
  {
    TankArena a = Battle("TankMap6", {{-5, -1.6f}, {3, -1.6f}, {5, 1.6f}, {-3, 1.6f}});
    a.turrets.push_back({{{-8.4f, 0}, 0}, false, 3.5f});
    a.turrets.push_back({{{8.4f, 0}, 180}, false, 3.5f});
    Mirror4(a.hazards, {1.4f, 3.2f});
    Mirror4(a.hazards, {2.4f, 3.2f});
    Mirror4(a.hazards, {4.6f, 3.4f});
    Mirror4(a.hazards, {4.6f, 4.4f});
    Mirror4(a.hazards, {6.4f, 2.6f});
    a.walls.push_back({{0, 0}, {0.8f, 0.8f}});
    a.floor = Color::Rgb8(226, 204, 170);
    all.push_back(std::move(a));
  }
  // 7 Diagonals: slanted walls that turn the fight around the middle.
  {
    TankArena a =
        Battle("TankMap7", {{-4.8f, -1.0f}, {1.5f, -1.0f}, {4.8f, 1.0f}, {-1.5f, 1.0f}}, 1.0f);
    Mirror4(a.walls, {3.4f, 3.0f}, {3.0f, 0.5f}, -35);
    Mirror4(a.walls, {6.6f, 2.0f}, {1.8f, 0.5f}, 60);
    a.walls.push_back({{0, 0}, {1.0f, 1.0f}, 45});
    a.surround = Color::Rgb8(60, 88, 84);
    a.floor = Color::Rgb8(208, 222, 212);
    a.floorLines = Color::Rgb8(192, 208, 198);
    all.push_back(std::move(a));
  }
  // 8 Fortress: a walled square in the middle with four gates and two watching turrets.
  {
    TankArena a = Battle("TankMap8", {{-6.8f, -1.6f}, {1.0f, -1.6f}, {6.8f, 1.6f}, {-1.0f, 1.6f}});
    Mirror4(a.walls, {2.1f, 2.6f}, {1.6f, 0.5f});
    Mirror4(a.walls, {3.1f, 2.0f}, {0.5f, 1.6f});
    a.turrets.push_back({{{0, 4.9f}, -90}, true, 3.0f, 5.5f});
    a.turrets.push_back({{{0, -4.9f}, 90}, true, 3.0f, 5.5f});
    Mirror4(a.hazards, {5.6f, 3.6f});
    a.surround = Color::Rgb8(92, 70, 58);
    all.push_back(std::move(a));
  }
  // Deathmatch 1, Ring: walls round the middle and quick ways across.
  {
    TankArena a;
    a.scene = "TankDeathmatch1";
    a.spawns = CornerStarts();
    Mirror4(a.walls, {2.6f, 2.0f}, {2.2f, 0.5f});
    Mirror4(a.walls, {5.4f, 3.6f}, {0.5f, 1.8f});
    Mirror4(a.hazards, {0.0f, 3.8f});
    Mirror4(a.hazards, {6.4f, 0.0f});
    a.surround = Color::Rgb8(96, 54, 58);
    all.push_back(std::move(a));
  }
  // Deathmatch 2, Turbine: a belt round the middle and a turret that watches it.
  {
    TankArena a;
    a.scene = "TankDeathmatch2";
    a.spawns = CornerStarts();
    a.pads.push_back({{0, 2.4f}, {7.0f, 1.1f}, {1, 0}});
    a.pads.push_back({{0, -2.4f}, {7.0f, 1.1f}, {-1, 0}});
    a.turrets.push_back({{{0, 0}, 0}, true, 3.0f, 4.5f});
    Mirror4(a.walls, {6.0f, 2.6f}, {0.5f, 2.2f});
    a.floor = Color::Rgb8(214, 206, 226);
    a.floorLines = Color::Rgb8(200, 190, 214);
    a.surround = Color::Rgb8(60, 52, 88);
    all.push_back(std::move(a));
  }
  // Flag 1, Midfield: a wall across the middle with lanes above and below it.
  {
    TankArena a = Flags("TankFlag1");
    a.walls.push_back({{0, 0}, {0.5f, 4.0f}});
    MirrorX(a.walls, {3.4f, 3.6f}, {2.6f, 0.5f});
    MirrorX(a.walls, {3.4f, -3.6f}, {2.6f, 0.5f});
    MirrorX(a.hazards, {2.0f, 0.0f});
    Mirror4(a.waypoints, {0.0f, 2.8f});
    Mirror4(a.waypoints, {3.4f, 1.8f});
    Mirror4(a.waypoints, {3.4f, 5.2f});
    all.push_back(std::move(a));
  }
  // Flag 2, River: belts run up and down the middle; crates cover the banks.
  {
    TankArena a = Flags("TankFlag2");
    a.pads.push_back({{-0.8f, 0}, {1.4f, 13.0f}, {0, 1}});
    a.pads.push_back({{0.8f, 0}, {1.4f, 13.0f}, {0, -1}});
    MirrorX(a.hazards, {2.6f, 2.0f});
    MirrorX(a.hazards, {2.6f, -2.0f});
    MirrorX(a.walls, {4.2f, 4.2f}, {0.5f, 2.0f});
    MirrorX(a.walls, {4.2f, -4.2f}, {0.5f, 2.0f});
    Mirror4(a.waypoints, {3.6f, 0.0f});
    Mirror4(a.waypoints, {0.0f, 1.0f});
    Mirror4(a.waypoints, {0.0f, 4.0f});
    a.floor = Color::Rgb8(200, 216, 226);
    a.floorLines = Color::Rgb8(184, 202, 214);
    a.surround = Color::Rgb8(50, 80, 110);
    all.push_back(std::move(a));
  }
  // Flag 3, Bunkers: a bunker in front of each base and pillars in between.
  {
    TankArena a = Flags("TankFlag3");
    MirrorX(a.walls, {4.4f, 1.6f}, {0.5f, 1.6f});
    MirrorX(a.walls, {4.4f, -1.6f}, {0.5f, 1.6f});
    MirrorX(a.walls, {1.6f, 3.4f}, {1.0f, 1.0f});
    MirrorX(a.walls, {1.6f, -3.4f}, {1.0f, 1.0f});
    a.walls.push_back({{0, 0}, {1.0f, 1.0f}});
    MirrorX(a.hazards, {2.8f, 0.0f});
    Mirror4(a.waypoints, {0.0f, 2.0f});
    Mirror4(a.waypoints, {3.2f, 3.2f});
    Mirror4(a.waypoints, {5.4f, 0.0f});
    a.surround = Color::Rgb8(84, 76, 56);
    all.push_back(std::move(a));
  }
  return all;
}

}  // namespace

const std::vector<TankArena>& TankArenas() {
  static const std::vector<TankArena> arenas = Build();
  return arenas;
}

const TankArena* FindTankArena(const std::string& scene) {
  for (const TankArena& arena : TankArenas()) {
    if (arena.scene == scene)
      return &arena;
  }
  return nullptr;
}

}  // namespace sg
