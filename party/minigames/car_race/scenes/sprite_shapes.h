#pragma once

#include "common/sprite_piece.h"

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;
class SpriteRenderer;

namespace race_scene {

// Drawing order of the race's world sprites, bottom to top.
namespace order {
inline constexpr int kAsphalt = 1;
inline constexpr int kKerb = 2;
inline constexpr int kPaint = 3;  // finish line, pads
inline constexpr int kDecor = 4;
inline constexpr int kCarShadow = 8;
inline constexpr int kCarFlash = 9;  // a white halo under the car: its colour stays visible
inline constexpr int kCar = 10;
inline constexpr int kExplosion = 20;
}  // namespace order

// A bar from `a` to `b`, `width` thick, sticking out `overhang` at both ends.
SpriteRenderer* AddBar(GameObject* parent, std::string name, Vec2 a, Vec2 b, float width,
                       Color color, int sortingOrder, float overhang = 0);
// Degrees of a direction (0 = +x).
float DirectionDegrees(Vec2 direction);

}  // namespace race_scene
}  // namespace sg
