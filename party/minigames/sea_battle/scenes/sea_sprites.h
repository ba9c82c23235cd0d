#pragma once

#include "common/sprite_piece.h"

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;
class SpriteRenderer;

namespace sea_scene {

// Drawing order of the sea battle, bottom to top.
namespace order {
inline constexpr int kWater = 0;
inline constexpr int kWave = 1;
inline constexpr int kShore = 2;
inline constexpr int kWreck = 3;
inline constexpr int kShip = 5;
inline constexpr int kSplash = 8;
inline constexpr int kBall = 10;
inline constexpr int kCannon = 12;
inline constexpr int kSling = 15;  // the bands, over the cannon
inline constexpr int kBlast = 20;
}  // namespace order

}  // namespace sea_scene
}  // namespace sg
