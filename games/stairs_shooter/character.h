#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace sg::stairs {

class CharacterGraphics;
class CJCharacterMovement;

// A figure on the staircase: the player's climber or an enemy. It dies when its life goes
// below 0 (a life of exactly 0 is alive).
class Character : public Component {
 public:
  static Ref<Character> player;
  static Ref<Character> enemy;  // the newest enemy, dead or alive, until the next one comes

  bool RandomizeGraphics = true;
  Ref<GameObject> Graphics;
  Ref<GameObject> GunGraphics;
  Ref<CharacterGraphics> graphicsProperty;
  bool isPlayer = false;
  bool isBoss = false;
  int life = 5;
  Ref<CJCharacterMovement> movement;
  // The gun's mount, mirrored with the figure's facing (set in the scene).
  Ref<GameObject> gunMount;
  // What carries the gun at the look's chest height (set in the scene).
  Ref<GameObject> gunHolder;

  Character();
  void Awake() override;
  void Start() override;
  void Update() override;

  bool isDead() const { return life < 0; }
  bool isRightOriented() const;
  void RemoveTagsFromPieces();
  void ShootPlayer();
  void ChooseCharacter(const Prefab& newObj);
  void BecomeNormal();
  void BecomeBoss();
  // Turns the look and the gun to face the other way (the figure is 3D: it turns rather than
  // being mirrored, and only its gun picture is mirrored).
  void FlipCharacter();
  bool facingRight() const { return facingRight_; }
  void SetFacingRight(bool right);
  // A hit that does not kill: the look is knocked back a little and staggers, then aims again.
  void Flinch();
  // Plays a clip of the shared figure by name, unless it is already playing.
  void PlayClip(std::string_view clip, float fade = 0.1f);

 private:
  Routine Stagger();
  CJCharacterMovement* GetComponentOf() const;
  void ApplyFacing();
  bool facingRight_ = true;
};

}  // namespace sg::stairs
