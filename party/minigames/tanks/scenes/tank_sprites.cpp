/*
 * Helpers for drawing with plain shapes: one hangs a coloured sprite on a parent as a child
 * object, the other blends two colours.
 */
#include "party/minigames/tanks/scenes/tank_sprites.h"

#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"

namespace sg::tank_scene {

// Position and angle are relative to the parent, so the piece follows it. Depth stays 0;
// sortingOrder decides what covers what.
SpriteRenderer* AddSprite(GameObject* parent, std::string name, Vec2 position, float degrees,
                          Vec2 size, Color color, Sprite sprite, int sortingOrder) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->transform().SetLocalPosition({position, 0});
  go->transform().SetLocalEulerAngles({0, 0, degrees});
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = std::move(sprite);
  sr->size = size;
  sr->color = color;
  sr->sortingOrder = sortingOrder;
  return sr;
}

// Blends alpha too. t is not clamped: from 0.2 to 0.6, t = 0.25 gives 0.3, but t = 1.5 overshoots
// to 0.8.
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

}  // namespace sg::tank_scene
