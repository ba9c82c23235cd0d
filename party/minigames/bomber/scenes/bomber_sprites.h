#pragma once

#include "common/sprite_piece.h"

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;
class SpriteRenderer;

namespace bomber_scene {

// Drawing order of the bomber's world, bottom to top.
namespace order {
inline constexpr int kFloor = 1;
inline constexpr int kWall = 2;
inline constexpr int kMarker = 4;
inline constexpr int kBomberShadow = 8;
inline constexpr int kBomber = 10;
inline constexpr int kExplosion = 20;
inline constexpr int kOutRing = 22;
}  // namespace order

// Party palette of the arena.
inline constexpr Color kBackdrop = Color::Rgb8(58, 46, 92);
inline constexpr Color kFloorLight = Color::Rgb8(236, 232, 246);
inline constexpr Color kFloorDark = Color::Rgb8(218, 212, 236);
inline constexpr Color kWall = Color::Rgb8(96, 80, 150);
inline constexpr Color kMarker = Color::Rgb8(40, 36, 52);
inline constexpr Color kFuse = Color::Rgb8(255, 120, 40);
inline constexpr Color kBlast = Color::Rgb8(255, 170, 40);

}  // namespace bomber_scene
}  // namespace sg
