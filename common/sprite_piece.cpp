/*
 * Creates the single-sprite objects that 2D scenes are put together from. Both public functions
 * let AddPiece create, pose and fill in the object, and differ only in where the size goes: into
 * the renderer or into the transform's scale.
 */
#include "common/sprite_piece.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"

namespace sg {

namespace {

SpriteRenderer* AddPiece(GameObject* parent, std::string name, Vec2 position, float degrees,
                         Color color, Sprite sprite, int sortingOrder, float z) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->transform().SetLocalPosition({position, z});
  go->transform().SetLocalEulerAngles({0, 0, degrees});
  auto* sr = go->AddComponent<SpriteRenderer>();
  sr->sprite = std::move(sprite);
  sr->color = color;
  sr->sortingOrder = sortingOrder;
  return sr;
}

}  // namespace

SpriteRenderer* AddSprite(GameObject* parent, std::string name, Vec2 position, float degrees,
                          Vec2 size, Color color, Sprite sprite, int sortingOrder, float z) {
  SpriteRenderer* sr = AddPiece(parent, std::move(name), position, degrees, color,
                                std::move(sprite), sortingOrder, z);
  sr->size = size;
  return sr;
}

SpriteRenderer* AddScaledSprite(GameObject* parent, std::string name, Vec2 position, float degrees,
                                Vec2 size, Color color, Sprite sprite, int sortingOrder, float z) {
  SpriteRenderer* sr = AddPiece(parent, std::move(name), position, degrees, color,
                                std::move(sprite), sortingOrder, z);
  // Depth keeps a scale of 1, so children's z offsets are not stretched: on a 4 by 2 piece, a
  // child at (0.5, 0, 0.1) sits 2 units to the side but still 0.1 away in depth.
  sr->transform().SetLocalScale({size.x, size.y, 1});
  return sr;
}

}  // namespace sg
