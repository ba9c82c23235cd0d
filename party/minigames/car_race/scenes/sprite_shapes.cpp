/*
 * Turns two end points into one rotated, stretched rectangle sprite.
 */
#include "party/minigames/car_race/scenes/sprite_shapes.h"

#include <cmath>

namespace sg::race_scene {

SpriteRenderer* AddBar(GameObject* parent, std::string name, Vec2 a, Vec2 b, float width,
                       Color color, int sortingOrder, float overhang) {
  const Vec2 d = b - a;
  // From (0, 0) to (3, 4) with an overhang of 0.5, the bar is 6 long and centred on (1.5, 2).
  return AddScaledSprite(parent, std::move(name), (a + b) * 0.5f, DirectionDegrees(d),
                         {d.Length() + 2 * overhang, width}, color, Sprite::Rect(), sortingOrder);
}

float DirectionDegrees(Vec2 direction) {
  return std::atan2(direction.y, direction.x) * kRad2Deg;
}

}  // namespace sg::race_scene
