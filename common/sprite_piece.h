#pragma once

#include <string>

#include "platform/graphics/sprite.h"
#include "platform/math/color.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;
class SpriteRenderer;

// One flat piece of a 2D scene: a child of `parent` named `name` at `position` (local; `z` in
// front of or behind its siblings), turned by `degrees`, drawing `sprite` in `color`, `size`
// world units across, in `sortingOrder`.

// The size is the sprite's own, so the object's children keep theirs.
SpriteRenderer* AddSprite(GameObject* parent, std::string name, Vec2 position, float degrees,
                          Vec2 size, Color color, Sprite sprite, int sortingOrder, float z = 0);
// The size is the object's scale, so its children (a car's windows, a chick's beak) are placed
// and sized in units of it.
SpriteRenderer* AddScaledSprite(GameObject* parent, std::string name, Vec2 position, float degrees,
                                Vec2 size, Color color, Sprite sprite, int sortingOrder,
                                float z = 0);

}  // namespace sg
