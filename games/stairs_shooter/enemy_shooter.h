#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"
#include "platform/time/routine.h"

namespace sg {
class AudioSource;
}

namespace sg::stairs {

class Character;

// The enemy's answer to a missed volley: it turns its gun to the climber over 0.6 s, fires,
// and its bullet reaches the climber 0.25 s later, unless the enemy has died meanwhile.
class EnemyShooter : public Component {
 public:
  Ref<GameObject> EnemyGun;     // rotated to aim (its mirrored picture sits in a child)
  Ref<GameObject> EnemyGunTip;  // the muzzle
  Prefab EnemyBullet;
  Prefab GunShotParticle;
  Ref<AudioSource> sound;
  float turnSeconds = 0.6f;
  float flightSeconds = 0.25f;

  void ShootPlayer();
  // Where the gun's right axis must point: at the climber, turned round for an enemy right of
  // the middle (its picture is mirrored).
  Vec3 GetCharacterDirection() const;
  bool shooting() const { return shooting_; }

 private:
  Routine Shoot();
  Character* self() const;
  bool shooting_ = false;
};

}  // namespace sg::stairs
