#pragma once

#include "common/sprite_piece.h"

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;
class SpriteRenderer;

namespace run_scene {

// Drawing order of the stickman run, bottom to top.
namespace order {
inline constexpr int kSky = -30;
inline constexpr int kFarLayer = -20;
inline constexpr int kNearLayer = -10;
inline constexpr int kPit = -5;
inline constexpr int kGround = 0;
inline constexpr int kPieces = 5;
inline constexpr int kPads = 8;
inline constexpr int kFinishLine = 9;
inline constexpr int kAfterImage = 12;
inline constexpr int kRunner = 20;
inline constexpr int kEffects = 40;
}  // namespace order

}  // namespace run_scene
}  // namespace sg
