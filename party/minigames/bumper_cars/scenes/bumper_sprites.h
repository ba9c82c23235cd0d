#pragma once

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

// A child of `parent` at `position` (local), turned by `degrees`, `size` world units across,
// drawing `sprite` in `color`. Its scale carries the size: put nothing under it.
SpriteRenderer* AddSprite(GameObject* parent, std::string name, Vec2 position, float degrees,
                          Vec2 size, Color color, Sprite sprite, int sortingOrder);
Color Mix(Color a, Color b, float t);

}  // namespace bumper_scene
}  // namespace sg
