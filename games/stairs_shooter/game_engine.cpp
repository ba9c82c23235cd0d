/*
 * Runs the round through callbacks that pass control between the gun, the climb, the enemy and the
 * score. OnBeginGame spawns an enemy and EnemyReady opens the aiming; the end of a volley reaches
 * OnPlayerCompletedShots, which starts a climb, and the end of that climb leads through
 * OnPlayerFinishedClimbing back to EnemyReady. The steps share the status in PlayerStatusHandler,
 * which decides whether the player may climb and whether the idle clock runs, and levelCompleted,
 * which ends the cycle after a boss.
 */
#include "games/stairs_shooter/game_engine.h"

#include "games/stairs_shooter/bullets_manager.h"
#include "games/stairs_shooter/character.h"
#include "games/stairs_shooter/character_hits_manager.h"
#include "games/stairs_shooter/cj_character_movement.h"
#include "games/stairs_shooter/enemy_spawner.h"
#include "games/stairs_shooter/exp_level_manager.h"
#include "games/stairs_shooter/game_events_collection.h"
#include "games/stairs_shooter/player_gun.h"
#include "games/stairs_shooter/player_status_handler.h"
#include "games/stairs_shooter/sounds_manager.h"
#include "games/stairs_shooter/stairs.h"
#include "games/stairs_shooter/stairs_keys.h"
#include "games/stairs_shooter/stairs_manager.h"
#include "games/stairs_shooter/stairs_spawner.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"
#include "platform/physics2d/polygon_collider2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "shell/service.h"

namespace sg::stairs {

namespace {
constexpr int kStairsPerScene = 30;
}  // namespace

Ref<GameEngine> GameEngine::instance;

GameEngine::GameEngine() {
  Expose("OnBeginGame", [this] { OnBeginGame(); });
  Expose("EnemyReady", [this] { EnemyReady(); });
}

void GameEngine::Awake() {
  instance = this;
}

void GameEngine::Start() {
  SetUpScene();
}

void GameEngine::SetUpScene() {
  if (StairsManager::spawner)
    StairsManager::spawner->SpawnNewStair(kStairsPerScene);
  if (StairsManager* manager = StairsManager::instance) {
    // Flights 0 and 1 get their colliders at once; EnemyReady enables that of each later flight
    // when the player is about to climb it.
    for (int i = 0; i < 2; ++i) {
      if (Stairs* stair = manager->StairAt(i))
        stair->EnableCollider();
    }
  }
  if (playerObject)
    playerObject->SetActive(true);
}

void GameEngine::Update() {
  if (PlayerStatusHandler::Current() == Status::aiming) {
    aimingFor_ += Time::deltaTime();
    // Too long an aim counts as a miss. OnPlayerMiss changes the status, so the clock goes back to
    // 0 on the next frame and the miss is not repeated.
    if (aimingFor_ > idleAimLimit)
      OnPlayerMiss();
  } else {
    aimingFor_ = 0;
  }
#ifndef NDEBUG
  // Development aids.
  if (Input::GetKeyDown("I") && StairsManager::instance)
    StairsManager::instance->IncreaseStairsColorsByTick();
  if (Input::GetKeyDown("B"))
    OnBeginGame();
#endif
}

void GameEngine::OnBeginGame() {
  if (EnemySpawner::instance)
    EnemySpawner::instance->SpawnEnemy();
  // With a normal enemy, or none, aiming starts at once; a boss holds it back until EnemyReady is
  // called separately.
  if (!Character::enemy || !Character::enemy->isBoss)
    EnemyReady();
}

void GameEngine::EnemyReady() {
  PlayerStatusHandler::Set(Status::aiming);
  // Each aiming phase gets the full idle limit, even if the status was already aiming.
  aimingFor_ = 0;
  Character* player = Character::player;
  if (player && player->movement && StairsManager::instance) {
    // The enemy is spawned at the top of this flight, so it is the one between the climber and his
    // target.
    if (Stairs* stair = StairsManager::instance->StairAt(player->movement->currentStair)) {
      stair->EnableCollider();
      if (stair->collider)
        stair->collider->gameObject().SetLayer(OldStairsLayer());
    }
  }
  if (player)
    player->PlayClip("Aim");
  if (BulletsManager::instance)
    BulletsManager::instance->ResetCheck();
}

// Called by the player's climb only, so the stair colours advance once for each flight he climbs,
// whatever the enemy does.
void GameEngine::OnPlayerClimbing() {
  if (StairsManager::instance)
    StairsManager::instance->IncreaseStairsColorsByTick();
  if (PlayerGun::instance)
    PlayerGun::instance->ResetGun();
  PlayerStatusHandler::Set(Status::climbing);
}

void GameEngine::OnPlayerFinishedClimbing() {
  // Once the level is completed, no new enemy is spawned and no new aiming starts.
  if (levelCompleted)
    return;
  Character* enemy = Character::enemy;
  // An enemy that survived the volley stays the opponent, so nothing is spawned and aiming starts
  // again.
  if (enemy == nullptr || enemy->isDead()) {
    if (EnemySpawner::instance)
      EnemySpawner::instance->SpawnEnemy();
    // A boss waits for its introduction, which calls EnemyReady when it has played.
    if (Character::enemy && Character::enemy->isBoss)
      return;
  }
  EnemyReady();
}

void GameEngine::OnCharacterShot() {
  // Leaving the aiming status also stops the idle clock in Update, so a volley in progress cannot
  // time out.
  PlayerStatusHandler::Set(Status::shooting);
}

void GameEngine::OnPlayerMiss() {
  // While this status holds, ClimbStairs refuses the player, so he stays where he is for the
  // enemy's shot.
  PlayerStatusHandler::Set(Status::waitingDeath);
  if (Character::enemy)
    Character::enemy->ShootPlayer();
}

void GameEngine::OnEnemyHit(int headshot) {
  // Any nonzero headshot doubles both damage and score. At level 4 with a bullet damage of 3, a
  // head hit deals 6 and scores 8, a body hit 3 and 4.
  const int factor = headshot ? 2 : 1;
  const int damage = PlayerGun::instance ? PlayerGun::instance->bulletDamage() : 3;
  if (CharacterHitsManager::instance)
    CharacterHitsManager::instance->DamageEnemy(damage * factor);
  if (GameEventsCollection::instance)
    GameEventsCollection::instance->IncreaseScore(ExpLevelManager::level() * factor);
}

void GameEngine::OnPlayerCompletedShots() {
  Character* enemy = Character::enemy;
  // A dead boss ends the level instead of starting a climb. The levelCompleted test keeps a later
  // report from paying out the coins and raising the level again.
  if (enemy && enemy->isBoss && enemy->isDead() && !levelCompleted) {
    OnLevelCompleted();
    if (!Service::noHost && service)
      service->CallShowAds();
    return;
  }
  // A later bullet of a volley whose enemy already died reports again while the climb it
  // started runs: the climb goes on, and the status keeps saying so.
  Character* player = Character::player;
  if (player && player->movement && player->movement->isClimbing)
    return;
  // Must come before ClimbStairs, which ignores the player in any other status.
  PlayerStatusHandler::Set(Status::standing);
  if (player && player->movement)
    player->movement->ClimbStairs();
  // A living enemy, boss or not, climbs its own next flight at the same time. (The climber
  // turns round on the last step of the enemy's flight: an enemy that stayed on its landing
  // would stand behind the climber's back, out of reach of every volley.)
  if (enemy && !enemy->isDead() && enemy->movement)
    enemy->movement->ClimbStairs();
}

void GameEngine::OnLevelCompleted() {
  levelCompleted = true;
  if (SoundsManager::instance)
    SoundsManager::instance->PlayCoinSound();
  // The draw is cut to a whole number: 25.7 gives 25 coins. Each coin adds itself to the total in
  // its Awake, so the number spawned is also the reward.
  const int n = int(Random::Range(randomCoinOnWin.x, randomCoinOnWin.y));
  const Vec3 at = Character::enemy ? Character::enemy->transform().position() : Vec3{};
  for (int i = 0; i < n; ++i)
    coin.Instantiate(at, Quat::Identity());
  if (GameEventsCollection::instance)
    GameEventsCollection::instance->GameFinished(false);
  // Raised last, so that GameFinished still runs with the number of the level just completed.
  ExpLevelManager::SetLevel(ExpLevelManager::level() + 1);
}

}  // namespace sg::stairs
