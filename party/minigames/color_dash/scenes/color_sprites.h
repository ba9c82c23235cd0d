/*
 * Holds the drawing order and the colours shared by the code that builds the floor, boxes,
 * players, rockets and effects.
 */
#pragma once

#include "common/sprite_piece.h"

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;
class SpriteRenderer;

namespace color_scene {

// Drawing order of the floor, bottom to top.
namespace order {
inline constexpr int kBackdrop = 0;
inline constexpr int kTile = 1;
inline constexpr int kMark = 2;
inline constexpr int kWall = 3;
// Each value is a base to which an object adds its own layers; a box uses 5 to 7.
inline constexpr int kBox = 5;
inline constexpr int kShadow = 7;
// A player takes 10 to 13 and a rocket 16 to 18, so new layers must stay below the next base.
inline constexpr int kPlayer = 10;
inline constexpr int kRocket = 16;
inline constexpr int kEffect = 20;
}  // namespace order

// Party palette of the floor.
inline constexpr Color kBackdrop = Color::Rgb8(40, 52, 74);
// The two tile colours alternate as a checker until a tile is painted.
inline constexpr Color kTileLight = Color::Rgb8(236, 238, 242);
inline constexpr Color kTileDark = Color::Rgb8(222, 226, 234);
inline constexpr Color kWall = Color::Rgb8(70, 86, 120);
inline constexpr Color kInk = Color::Rgb8(34, 40, 58);
inline constexpr Color kRocketBox = Color::Rgb8(52, 56, 72);
inline constexpr Color kFlame = Color::Rgb8(255, 140, 40);

}  // namespace color_scene
}  // namespace sg
