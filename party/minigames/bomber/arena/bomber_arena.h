#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math/vec.h"

namespace sg::bomber_arena {

// The floor is a square of kCells × kCells tiles, kTile world units each, centred on the origin.
// A tile is wide enough that a bot stopping within its arrival distance (0.29) of a tile's
// centre stays clear of the next tile's explosion.
inline constexpr int kCells = 7;
inline constexpr float kTile = 1.6f;

// One bomb group template: a name and the tiles it marks.
struct GroupPattern {
  std::string name;
  std::vector<std::array<int, 2>> cells;  // (column, row), 0 .. kCells - 1
};

// Every template is symmetric under the square's turns and mirrors, so no start tile is hit
// more often than another; together they cover every tile, so nobody can stand still forever.
// The first entry is the opening group (`hazard0`): it spares every start tile.
const std::vector<GroupPattern>& Patterns();

// World centre of a tile.
Vec2 CellCentre(int column, int row);
// The tile under a point, clamped to the floor.
std::array<int, 2> CellOf(Vec2 point);
// Start tiles by colour slot: red bottom-left, blue bottom-right, green top-left, yellow
// top-right, each two tiles in from its corner.
Vec2 StartPosition(int slot);

}  // namespace sg::bomber_arena
