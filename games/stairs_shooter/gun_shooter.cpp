/*
 * Fires a gun's volley. Shot announces the number of bullets to the bullets manager, then the
 * Volley coroutine spawns them one by one, aims them and reports each as fired.
 */
#include "games/stairs_shooter/gun_shooter.h"

#include <cmath>

#include "games/stairs_shooter/bullet.h"
#include "games/stairs_shooter/bullets_manager.h"
#include "games/stairs_shooter/character.h"
#include "games/stairs_shooter/player_gun.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"

namespace sg::stairs {

int GunShooter::shotCount() const {
  // Matches the loop in Volley: for 2.5 the indices 0, 1 and 2 pass its test, which makes 3 shots.
  return numberOfShots > 0 ? int(std::ceil(numberOfShots)) : 0;
}

void GunShooter::Shot() {
  if (BulletsManager::instance)
    BulletsManager::instance->ExpectShots(shotCount());
  StartCoroutine(Volley());
}

Routine GunShooter::Volley() {
  if (sound)
    sound->Play();
  for (int i = 0; float(i) < numberOfShots; ++i) {
    if (Character::player)
      Character::player->PlayClip("Shoot", 0.02f);
    GameObject* clone = bulletTemplate.Instantiate();
    Bullet* bullet = clone ? clone->GetComponent<Bullet>() : nullptr;
    // Reported even when no bullet was created, so the fired count still reaches the announced
    // one.
    if (BulletsManager::instance)
      BulletsManager::instance->ShotFired();
    if (bullet != nullptr) {
      Vec3 direction = line ? line->transform().right() : transform().right();
      // The same turn as in PlayerGun::AimDirection; the two must agree.
      if (Character::player && Character::player->isRightOriented())
        direction = direction * -1.0f;
      GameObject* muzzle = PlayerGun::instance ? PlayerGun::instance->gunTip.get() : tip.get();
      bullet->SetUp(float(bulletDamage), direction, ySpread, muzzle);
    } else if (clone != nullptr) {
      Destroy(clone);
    }
    co_await WaitForSeconds(delayBetweenShots);
  }
}

}  // namespace sg::stairs
