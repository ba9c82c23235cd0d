#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace sg::stairs {

class Bullet;

// The bookkeeping of one volley: which bullets still fly, whether one hit the enemy or its
// head, and the report when the volley is over (a miss, or a completed volley).
class BulletsManager : public Component {
 public:
  static Ref<BulletsManager> instance;

  std::vector<Ref<Bullet>> bullets;
  Prefab hitBulletTemplate;
  Prefab hitCharacterTemplate;
  Color currentBloodColor = Color::White();
  bool alreadyAddedHeadshot = false;
  bool avoidGameOver = false;
  bool didHeadShot = false;

  void Awake() override { instance = this; }

  // The volley announces its shots before the first is fired, so that the end of an early
  // bullet is never taken for the end of the volley while later ones are still to come.
  void ExpectShots(int count) { shotsToCome_ = count; }
  void ShotFired() {
    if (shotsToCome_ > 0)
      --shotsToCome_;
  }
  int shotsToCome() const { return shotsToCome_; }

  void OnBulletHitHead(Bullet& bullet);
  void OnBulletHitBody(Bullet& bullet);
  void OnBulletHitGround(Bullet& bullet, bool spawnParticle);
  void OnBulletHitPlayer();
  void OnBulletsCompleted();
  void CheckHeadshot();
  void ResetCheck();

 private:
  // Takes the bullet out of the volley and ends it. False for a bullet of an earlier volley,
  // whose end no longer reports anything: it would otherwise count against the next enemy.
  bool RemoveBullet(Bullet& bullet);
  void BloodBurst(Vec3 at);
  int shotsToCome_ = 0;
};

}  // namespace sg::stairs
