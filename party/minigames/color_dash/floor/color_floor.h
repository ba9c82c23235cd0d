#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

// The one floor of "ColorDash", in world units, centred on the origin. Everything is symmetric
// under both mirrors of the rectangle (left-right, up-down), so every start corner has the same
// boxes at the same distances.
struct ColorFloor {
  int columns = 12;
  int rows = 9;
  float tile = 1.0f;
  float wall = 0.3f;  // thickness of the border
  float playerRadius = 0.34f;
  float playerSpeed = 3.6f;  // every player's `MoveSpeed`
  float boxSize = 0.78f;
  float boxLifeTime = 8;  // s a box waits on the floor before it goes by itself
  // Start points by colour slot: red bottom-left, blue bottom-right, green top-left, yellow
  // top-right, each on the tile one in from its corner (the corners of the HUD match).
  std::array<Vec2, 4> starts{{{-4.5f, -3}, {4.5f, -3}, {-4.5f, 3}, {4.5f, 3}}};
  // Box spawn points: the centre, two on the middle column, four on the diagonals and two on
  // the middle row.
  std::vector<Vec2> spawnPoints{{0, 0},        {0, 2.8f},    {0, -2.8f},
                                {-2.8f, 1.6f}, {2.8f, 1.6f}, {-2.8f, -1.6f},
                                {2.8f, -1.6f}, {-4.6f, 0},   {4.6f, 0}};

  float halfWidth() const { return float(columns) * tile / 2; }
  float halfHeight() const { return float(rows) * tile / 2; }
  // World centre of the tile in `column` (0 at the left) and `row` (0 at the bottom).
  Vec2 TileCentre(int column, int row) const;
  // "Spawn1", "Spawn2", ... by index into `spawnPoints`.
  static std::string SpawnName(int index);
};

const ColorFloor& ColorDashFloor();

// Paint colours by colour slot: fresh paint (`MyColor`) is a light tint of the player's colour,
// banked paint (`BlockColor`) its full colour, so a glance tells what is still at stake.
Color FreshPaint(int slot);
Color BankedPaint(int slot);

}  // namespace sg
