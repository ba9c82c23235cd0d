/*
 * Follows a volley from its first shot to its verdict. A bullet's end arrives through the head,
 * body or ground handler, which drops it from the list, notes a hit in the volley's flags and asks
 * OnBulletsCompleted whether the volley is over. GameEngine then hears of a miss or of completed
 * shots. The flags last until ResetCheck, which has to run before ExpectShots because it also
 * zeroes the shots to come.
 */
#include "games/stairs_shooter/bullets_manager.h"

#include <algorithm>

#include "games/stairs_shooter/bullet.h"
#include "games/stairs_shooter/character.h"
#include "games/stairs_shooter/character_graphics.h"
#include "games/stairs_shooter/game_engine.h"
#include "games/stairs_shooter/headshot_manager.h"
#include "games/stairs_shooter/screen_flasher.h"
#include "games/stairs_shooter/sounds_manager.h"
#include "platform/core/game_object.h"

namespace sg::stairs {

Ref<BulletsManager> BulletsManager::instance;

bool BulletsManager::RemoveBullet(Bullet& bullet) {
  // Membership has to be tested before the erase, which also sweeps out references to bullets that
  // no longer exist.
  const bool ofThisVolley = std::any_of(bullets.begin(), bullets.end(),
                                        [&](const Ref<Bullet>& b) { return b.get() == &bullet; });
  std::erase_if(bullets, [&](const Ref<Bullet>& b) { return !b || b.get() == &bullet; });
  bullet.Remove();
  return ofThisVolley;
}

void BulletsManager::BloodBurst(Vec3 at) {
  if (GameObject* burst = hitCharacterTemplate.Instantiate(at, Quat::Identity()))
    Destroy(burst, 10);
}

void BulletsManager::OnBulletHitHead(Bullet& bullet) {
  const Vec3 at = bullet.transform().position();
  if (!RemoveBullet(bullet))
    return;
  avoidGameOver = true;
  didHeadShot = true;
  // The hit is reported before OnBulletsCompleted below asks whether the enemy is dead.
  if (GameEngine::instance)
    GameEngine::instance->OnEnemyHit(1);
  currentBloodColor = Color::White();
  BloodBurst(at);
  if (ScreenFlasher::instance)
    ScreenFlasher::instance->Flash();
  // Comes before the combo is used: when this hit ends the volley, CheckHeadshot has already
  // counted it by the time the effect and the coins below read headshotsCombo.
  OnBulletsCompleted();
  if (HeadshotManager::instance)
    HeadshotManager::instance->DoHeadshotEffect();
  if (SoundsManager::instance)
    SoundsManager::instance->PlayCoinSound();
  const int coins = HeadshotManager::instance ? HeadshotManager::instance->headshotsCombo : 0;
  if (GameEngine::instance) {
    for (int i = 0; i < coins; ++i)
      GameEngine::instance->coin.Instantiate(at, Quat::Identity());
  }
}

void BulletsManager::OnBulletHitBody(Bullet& bullet) {
  const Vec3 at = bullet.transform().position();
  if (!RemoveBullet(bullet))
    return;
  avoidGameOver = true;
  if (GameEngine::instance)
    GameEngine::instance->OnEnemyHit(0);
  Character* enemy = Character::enemy;
  if (enemy && enemy->graphicsProperty)
    currentBloodColor = enemy->graphicsProperty->bloodColor;
  BloodBurst(at);
  OnBulletsCompleted();
}

void BulletsManager::OnBulletHitGround(Bullet& bullet, bool spawnParticle) {
  const Vec3 at = bullet.transform().position();
  // A bullet from an earlier volley still leaves its impact effect, but does not reach
  // OnBulletsCompleted.
  const bool ofThisVolley = RemoveBullet(bullet);
  if (spawnParticle) {
    if (GameObject* impact = hitBulletTemplate.Instantiate(at, Quat::Identity()))
      Destroy(impact, 10);
  }
  if (ofThisVolley)
    OnBulletsCompleted();
}

void BulletsManager::OnBulletHitPlayer() {
  Character* player = Character::player;
  if (player == nullptr)
    return;
  if (player->graphicsProperty)
    currentBloodColor = player->graphicsProperty->bloodColor;
  Vec3 at = player->transform().position();
  if (player->Graphics)
    at = player->Graphics->transform().position() + Vec3{0, 0.6f, 0};
  BloodBurst(at);
}

// While the enemy lives, the volley stays open as long as a bullet flies or a shot is to come: an
// empty list with shotsToCome_ at 2 returns early. Once all are spent, avoidGameOver separates a
// miss from a completed volley. A dead or absent enemy completes it at once, even with bullets in
// the air, so this can report completion again as those bullets end.
void BulletsManager::OnBulletsCompleted() {
  Character* enemy = Character::enemy;
  const bool enemyAlive = enemy != nullptr && !enemy->isDead();
  if (enemyAlive) {
    if (!bullets.empty() || shotsToCome_ > 0)
      return;
    if (!avoidGameOver) {
      if (GameEngine::instance)
        GameEngine::instance->OnPlayerMiss();
      return;
    }
  }
  CheckHeadshot();
  if (GameEngine::instance)
    GameEngine::instance->OnPlayerCompletedShots();
}

void BulletsManager::CheckHeadshot() {
  HeadshotManager* headshots = HeadshotManager::instance;
  if (headshots == nullptr)
    return;
  if (!didHeadShot) {
    headshots->ResetHeadshotCount();
    return;
  }
  // Bullets ending after the enemy's death bring the volley back here; the flag keeps it to one
  // increase of the count.
  if (!alreadyAddedHeadshot) {
    alreadyAddedHeadshot = true;
    headshots->IncreaseHeadshotCount();
  }
}

void BulletsManager::ResetCheck() {
  didHeadShot = false;
  alreadyAddedHeadshot = false;
  avoidGameOver = false;
  // Bullets still flying are forgotten, not destroyed. RemoveBullet then returns false for them,
  // so they cannot affect the new volley.
  bullets.clear();
  shotsToCome_ = 0;
}

}  // namespace sg::stairs
