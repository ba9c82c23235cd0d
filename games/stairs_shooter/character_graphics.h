#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace sg {
class Animator;
namespace figure {
class Ragdoll;
}
}  // namespace sg

namespace sg::stairs {

// The data of one look of a figure: its name (shown for bosses), its blood, the pieces bullets
// tell apart ("EnemyHead", "EnemyBody") and the shared figure that plays its clips.
class CharacterGraphics : public Component {
 public:
  std::string enemyName = "Unnamed";
  Color bloodColor = Color::Rgb8(200, 20, 30);
  Ref<GameObject> head;
  Ref<GameObject> body;
  Ref<Animator> animator;
  Ref<figure::Ragdoll> ragdoll;
  Ref<GameObject> figureRoot;  // turned to face left or right
  float gunHeight = 0.55f;     // where this look holds its gun, above its soles
};

}  // namespace sg::stairs
