#pragma once

#include "common/sprite_piece.h"

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;
class SpriteRenderer;

namespace tank_scene {

// Drawing order of the arenas' sprites, bottom to top.
namespace order {
inline constexpr int kFloor = 1;
inline constexpr int kPaint = 2;  // pads, drop marks, bases
inline constexpr int kMark = 3;   // scorch marks and track marks
inline constexpr int kWreck = 4;
inline constexpr int kBox = 5;
inline constexpr int kWall = 6;
inline constexpr int kTank = 10;  // a tank uses 10..17
inline constexpr int kShell = 19;
inline constexpr int kBurst = 24;
inline constexpr int kPlane = 30;
}  // namespace order

}  // namespace tank_scene
}  // namespace sg
