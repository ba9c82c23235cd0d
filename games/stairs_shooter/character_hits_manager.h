#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg::stairs {

class Character;

// Damage to the current enemy, and the tumble of a figure that dies.
class CharacterHitsManager : public Component {
 public:
  static Ref<CharacterHitsManager> instance;
  Prefab damageTextEffect;
  Ref<GameObject> damageParent;  // the canvas the numbers are drawn on
  float removeAfter = 5;

  void Awake() override { instance = this; }
  void DamageEnemy(int damage);
  void KillCharacter(Character& character);
};

}  // namespace sg::stairs
