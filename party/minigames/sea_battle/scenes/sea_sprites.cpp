/*
 * Creates a child object that carries one sprite. Position and turn are local, so the piece
 * follows its parent, and the size goes to the renderer and not to the object's scale, so anything
 * attached below is not stretched.
 */
#include "party/minigames/sea_battle/scenes/sea_sprites.h"

#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"

namespace sg::sea_scene {

SpriteRenderer* AddSprite(GameObject* parent, std::string name, Vec2 position, Vec2 size,
                          Color color, Sprite sprite, int sortingOrder, float z, float degrees) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->transform().SetLocalPosition({position, z});
  go->transform().SetLocalEulerAngles({0, 0, degrees});
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = std::move(sprite);
  sr->color = color;
  sr->size = size;
  sr->sortingOrder = sortingOrder;
  return sr;
}

}  // namespace sg::sea_scene
