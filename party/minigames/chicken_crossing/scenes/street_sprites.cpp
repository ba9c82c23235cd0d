/*
 * Creates a child object with a sprite renderer, the basic piece from which pictures can be put
 * together.
 */
#include "party/minigames/chicken_crossing/scenes/street_sprites.h"

#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"

namespace sg::street_scene {

SpriteRenderer* AddSprite(GameObject* parent, std::string name, Vec2 position, Vec2 size,
                          Color color, Sprite sprite, int sortingOrder) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->transform().SetLocalPosition({position, 0});
  // The size is stored as the object's scale, so anything parented to the piece would be stretched
  // with it; parts of a figure belong side by side under an unscaled parent.
  go->transform().SetLocalScale({size.x, size.y, 1});
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = std::move(sprite);
  sr->color = color;
  sr->sortingOrder = sortingOrder;
  return sr;
}

}  // namespace sg::street_scene
