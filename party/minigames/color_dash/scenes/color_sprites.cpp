/*
 * Makes a child object with a sprite renderer and returns the renderer, so the caller can reach
 * both the drawing and its object. The position is local, so the piece moves with its parent, and
 * the size is set on the renderer, leaving the object's scale alone.
 */
#include "party/minigames/color_dash/scenes/color_sprites.h"

#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"

namespace sg::color_scene {

SpriteRenderer* AddSprite(GameObject* parent, std::string name, Vec2 position, Vec2 size,
                          Color color, Sprite sprite, int sortingOrder) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->transform().SetLocalPosition({position, 0});
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = std::move(sprite);
  sr->color = color;
  sr->size = size;
  sr->sortingOrder = sortingOrder;
  return sr;
}

}  // namespace sg::color_scene
