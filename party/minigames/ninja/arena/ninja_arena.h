#pragma once

#include <span>

#include "platform/math/vec.h"

namespace sg::ninja_arena {

// The dojo, seen from the side: a room of 14 by 9 units (a ninja is 1.5 tall) with three
// ledges. Everything is mirrored about x = 0, so the left and right start slots see the same
// room; the ninjas play in the plane z = 0.
inline constexpr float kHalfWidth = 7;
inline constexpr float kHeight = 9;
inline constexpr float kWall = 0.6f;    // thickness of the floor, walls and ceiling
inline constexpr float kFront = -1.0f;  // z of the room's open front
inline constexpr float kBack = 1.2f;    // z of the back wall's face
inline constexpr float kNinjaHeight = 1.5f;

struct Ledge {
  Vec2 centre;
  Vec2 size;
};

std::span<const Ledge> Ledges();
// Where each colour's ninja floats before it wakes (its soles).
Vec2 StartPosition(int slot);
// Red and blue start near the walls, green and yellow near the middle.
inline bool IsOuter(int slot) {
  return slot < 2;
}
// The box spawn points, named "Point1".. in this order.
std::span<const Vec2> SpawnPoints();

}  // namespace sg::ninja_arena
