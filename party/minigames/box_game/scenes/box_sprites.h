#pragma once

#include "common/sprite_piece.h"

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;
class SpriteRenderer;

namespace box_scene {

// Drawing order of the button box's flat scenery, bottom to top. The figures are meshes in
// front of the backdrop (z 0); the scenery lies behind them (z > 0) unless it must cover them.
namespace order {
inline constexpr int kWall = 0;
inline constexpr int kFloor = 2;
inline constexpr int kPost = 4;
inline constexpr int kButton = 6;
inline constexpr int kLamp = 8;
inline constexpr int kBox = 10;
inline constexpr int kStars = 20;
}  // namespace order

}  // namespace box_scene
}  // namespace sg
