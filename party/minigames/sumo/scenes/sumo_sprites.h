#pragma once

#include "common/sprite_piece.h"

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;
class SpriteRenderer;

namespace sumo_scene {

// Drawing order of the sumo world, bottom to top.
namespace order {
inline constexpr int kWater = 0;
inline constexpr int kRipple = 1;
inline constexpr int kPlatform = 2;
inline constexpr int kPlatformPaint = 3;
inline constexpr int kIce = 5;
inline constexpr int kShadow = 7;
inline constexpr int kWrestler = 10;
inline constexpr int kSplash = 20;
}  // namespace order

}  // namespace sumo_scene
}  // namespace sg
