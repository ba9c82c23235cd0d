#pragma once

#include "common/sprite_piece.h"

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;
class SpriteRenderer;

namespace soccer_scene {

// Drawing order of the pitch, bottom to top.
namespace order {
inline constexpr int kGrass = 1;
inline constexpr int kLines = 3;
inline constexpr int kGoal = 4;
inline constexpr int kShadow = 7;
inline constexpr int kBall = 9;
inline constexpr int kPlayer = 10;
inline constexpr int kBanner = 20;
}  // namespace order

}  // namespace soccer_scene
}  // namespace sg
