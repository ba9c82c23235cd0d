#include "party/minigames/car_race/scenes/sprite_shapes.h"

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"

namespace sg::race_scene {

SpriteRenderer* AddSprite(GameObject* parent, std::string name, Vec2 position, float degrees,
                          Vec2 size, Color color, Sprite sprite, int sortingOrder) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->transform().SetLocalPosition({position, 0});
  go->transform().SetLocalEulerAngles({0, 0, degrees});
  go->transform().SetLocalScale({size.x, size.y, 1});
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = std::move(sprite);
  sr->color = color;
  sr->sortingOrder = sortingOrder;
  return sr;
}

SpriteRenderer* AddBar(GameObject* parent, std::string name, Vec2 a, Vec2 b, float width,
                       Color color, int sortingOrder, float overhang) {
  const Vec2 d = b - a;
  return AddSprite(parent, std::move(name), (a + b) * 0.5f, DirectionDegrees(d),
                   {d.Length() + 2 * overhang, width}, color, Sprite::Rect(), sortingOrder);
}

float DirectionDegrees(Vec2 direction) {
  return std::atan2(direction.y, direction.x) * kRad2Deg;
}

}  // namespace sg::race_scene
