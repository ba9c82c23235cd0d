/*
 * Defines the bomber's 7 × 7 floor: the tile patterns that bomb groups mark, and the conversions
 * between tile indices and world points. The patterns are predicates over column and row, which
 * Make expands into tile lists once, on first use. CellCentre and CellOf share kMid (3) as the
 * tile on the origin, so the centre of any floor tile maps back to that tile.
 */
#include "party/minigames/bomber/arena/bomber_arena.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace sg::bomber_arena {

namespace {

constexpr int kMid = kCells / 2;

GroupPattern Make(std::string name, const std::function<bool(int, int)>& marked) {
  GroupPattern p{std::move(name), {}};
  for (int r = 0; r < kCells; ++r) {
    for (int c = 0; c < kCells; ++c) {
      if (marked(c, r))
        p.cells.push_back({c, r});
    }
  }
  return p;
}

int Ring(int c, int r) {
  return std::max(std::abs(c - kMid), std::abs(r - kMid));
}

}  // namespace

const std::vector<GroupPattern>& Patterns() {
  static const std::vector<GroupPattern> patterns = {
      Make("Cross", [](int c, int r) { return c == kMid || r == kMid; }),
      Make("OuterRing", [](int c, int r) { return Ring(c, r) == kMid; }),
      Make("InnerRing", [](int c, int r) { return Ring(c, r) == kMid - 1; }),
      Make("CheckerEven", [](int c, int r) { return (c + r) % 2 == 0; }),
      Make("CheckerOdd", [](int c, int r) { return (c + r) % 2 == 1; }),
      Make("Diagonals", [](int c, int r) { return c == r || c + r == kCells - 1; }),
      Make("Centre", [](int c, int r) { return Ring(c, r) <= 1; }),
      Make("EvenLines", [](int c, int r) { return c % 2 == 0 || r % 2 == 0; }),
      Make("OddLines", [](int c, int r) { return c % 2 == 1 || r % 2 == 1; }),
  };
  return patterns;
}

Vec2 CellCentre(int column, int row) {
  return {(float(column) - kMid) * kTile, (float(row) - kMid) * kTile};
}

// The half-tile shift puts borders midway between centres, and floor keeps negative values
// rounding down: x = 0.9 gives floor(1.06) + 3 = 4, x = -0.9 gives floor(-0.06) + 3 = 2. Points
// past a wall land on the edge tile.
std::array<int, 2> CellOf(Vec2 point) {
  auto index = [](float v) {
    return std::clamp(int(std::floor(v / kTile + 0.5f)) + kMid, 0, kCells - 1);
  };
  return {index(point.x), index(point.y)};
}

Vec2 StartPosition(int slot) {
  const int left = 1, right = kCells - 2;
  switch (slot) {
    case 0:
      return CellCentre(left, left);
    case 1:
      return CellCentre(right, left);
    case 2:
      return CellCentre(left, right);
    default:
      return CellCentre(right, right);
  }
}

}  // namespace sg::bomber_arena
