/*
 * Plays the enemy's return shot as one coroutine: turn the gun, fire, fly the bullet, then end the
 * run. Shoot looks up its own Character again after the turn and after the flight, and gives up if
 * the enemy is dead or gone by then. The bullet is moved by hand and its arrival is decided by
 * time alone, not by a collision.
 */
#include "games/stairs_shooter/enemy_shooter.h"

#include <cmath>

#include "games/stairs_shooter/bullets_manager.h"
#include "games/stairs_shooter/character.h"
#include "games/stairs_shooter/character_hits_manager.h"
#include "games/stairs_shooter/game_events_collection.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace sg::stairs {

namespace {
constexpr float kDegrees = 180.0f / 3.14159265f;

// Points the transform's right axis along `direction` in the side plane.
void SetRightAxis(Transform& t, Vec3 direction) {
  // atan2 covers the full circle: (0, 1) gives 90 degrees and (-1, 0) gives 180.
  t.SetRotation(Quat::Euler(0, 0, std::atan2(direction.y, direction.x) * kDegrees));
}
}  // namespace

Character* EnemyShooter::self() const {
  return gameObject().GetComponent<Character>();
}

void EnemyShooter::ShootPlayer() {
  // One shot at a time: a request made during the turn or the flight is dropped.
  if (shooting_)
    return;
  StartCoroutine(Shoot());
}

Vec3 EnemyShooter::GetCharacterDirection() const {
  if (!Character::player || !EnemyGun)
    return Vec3::Right();
  // Aims 0.55 above the climber's origin, the same point the bullet flies to in Shoot.
  Vec3 direction = Character::player->transform().position() + Vec3{0, 0.55f, 0} -
                   EnemyGun->transform().position();
  const Character* me = self();
  // A direction of (-3, 0) becomes (3, 0) here, so the gun sits at 0 degrees rather than 180.
  if (me && me->isRightOriented())
    direction = direction * -1.0f;
  return direction;
}

Routine EnemyShooter::Shoot() {
  shooting_ = true;
  Character* me = self();
  if (!EnemyGun || me == nullptr) {
    // shooting_ is cleared on every way out, or ShootPlayer would refuse all later requests.
    shooting_ = false;
    co_return;
  }
  const Vec3 from = EnemyGun->transform().right();
  // The aim is taken once, before the turn, so the gun does not follow a climber who moves during
  // it.
  const Vec3 to = GetCharacterDirection();
  if (me->isDead()) {
    co_await NextFrame();
    shooting_ = false;
    co_return;
  }
  me->PlayClip("Aim");
  float factor = 0;
  while (factor <= 1) {
    factor += Time::deltaTime() / turnSeconds;
    SetRightAxis(EnemyGun->transform(), Vec3::Lerp(from, to, Clamp01(factor)));
    co_await NextFrame();
  }
  me = self();
  if (me == nullptr || me->isDead() || !EnemyGunTip) {
    shooting_ = false;
    co_return;
  }
  me->PlayClip("Shoot", 0.02f);
  const Vec3 muzzle = EnemyGunTip->transform().position();
  const Quat rotation = EnemyGun->transform().rotation();
  if (GameObject* flash = GunShotParticle.Instantiate(muzzle, rotation))
    Destroy(flash, 2);
  if (sound)
    sound->Play();
  Ref<GameObject> bullet = EnemyBullet.Instantiate(muzzle, rotation);
  float flight = 0;
  while (flight <= 1) {
    flight += Time::deltaTime() / flightSeconds;
    // The target is read again each frame, so the bullet ends at the climber even if he moves in
    // flight.
    if (bullet && Character::player) {
      const Vec3 target = Character::player->transform().position() + Vec3{0, 0.55f, 0};
      bullet->transform().SetPosition(Vec3::Lerp(muzzle, target, Clamp01(flight)));
    }
    co_await NextFrame();
  }
  if (bullet)
    Destroy(bullet.get());
  shooting_ = false;
  me = self();
  if (me == nullptr || me->isDead())
    co_return;
  if (Character* player = Character::player) {
    if (CharacterHitsManager::instance)
      CharacterHitsManager::instance->KillCharacter(*player);
    // KillCharacter does not change life, so this is what makes isDead() true for the climber.
    player->life = -1;
  }
  if (BulletsManager::instance)
    BulletsManager::instance->OnBulletHitPlayer();
  // True stands for a lost run; GameEngine passes false when the level is completed.
  if (GameEventsCollection::instance)
    GameEventsCollection::instance->GameFinished(true);
}

}  // namespace sg::stairs
