#pragma once

#include "common/sprite_piece.h"

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;
class SpriteRenderer;

namespace bumper_scene {

// Drawing order of the arena's sprites, bottom to top.
namespace order {
inline constexpr int kFloor = 1;
inline constexpr int kPaint = 2;  // side zones, tracks, the hub
inline constexpr int kWall = 5;
inline constexpr int kCar = 10;
inline constexpr int kBall = 14;
inline constexpr int kExplosion = 20;
}  // namespace order

}  // namespace bumper_scene
}  // namespace sg
