/*
 * Takes life off the newest enemy and turns a dying figure into loose physics pieces. DamageEnemy
 * subtracts the damage, shows the number for a boss, and then either makes the enemy flinch or
 * passes it to KillCharacter. KillCharacter lets the ragdoll go limp, throws the gun off and
 * schedules the removals, but leaves life unchanged, so that is up to its callers.
 */
#include "games/stairs_shooter/character_hits_manager.h"

#include <string>

#include "common/figure/ragdoll.h"
#include "games/stairs_shooter/character.h"
#include "games/stairs_shooter/character_graphics.h"
#include "games/stairs_shooter/damage_text.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"

namespace sg::stairs {

Ref<CharacterHitsManager> CharacterHitsManager::instance;

void CharacterHitsManager::DamageEnemy(int damage) {
  Character* enemy = Character::enemy;
  // Further hits on a dead enemy stop here, so it is not thrown about or scheduled for removal
  // twice.
  if (enemy == nullptr || enemy->isDead())
    return;
  // From a life of 5, a hit of 5 leaves 0 and only a flinch; one more point kills.
  enemy->life -= damage;
  if (enemy->isBoss) {
    // The number is created first because its Awake makes it the DamageText::instance that the
    // next two calls fill in.
    if (damageTextEffect.Instantiate(damageParent) != nullptr && DamageText::instance) {
      DamageText::instance->SetWorldPoint(enemy->transform().position() + Vec3{0, 1.3f, 0});
      DamageText::instance->SetText(std::to_string(damage));
    }
  }
  if (enemy->isDead()) {
    KillCharacter(*enemy);
    enemy->RemoveTagsFromPieces();
  } else {
    enemy->Flinch();
  }
}

void CharacterHitsManager::KillCharacter(Character& character) {
  // The figure tumbles as a ragdoll in the side plane, thrown up and to one side.
  if (CharacterGraphics* look = character.graphicsProperty) {
    if (figure::Ragdoll* ragdoll = look->ragdoll) {
      ragdoll->lockToPlane = true;
      const float side = float(Random::Range(-3, 3));
      ragdoll->GoLimp(Vec3{side, 5, 0} * 0.6f);
      if (GameObject* hips = ragdoll->JointObject(figure::kHips)) {
        if (Transform* container = hips->transform().parent())
          Destroy(&container->gameObject(), removeAfter);
      }
    }
  }
  // The gun falls away on its own.
  if (GameObject* gun = character.GunGraphics) {
    // Detached before it gets its own body, so the gun no longer follows the figure.
    gun->transform().SetParent(nullptr, true);
    auto* body = gun->AddComponent<Rigidbody2D>();
    gun->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.12f});
    body->AddForce({float(Random::Range(-2, 2)), 1}, ForceMode2D::kImpulse);
    body->AddTorque(float(Random::Range(-3, 3)), ForceMode2D::kImpulse);
    Destroy(gun, removeAfter);
  }
  if (Character::enemy)
    Destroy(&Character::enemy->gameObject(), removeAfter);
}

}  // namespace sg::stairs
