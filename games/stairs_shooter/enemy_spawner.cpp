/*
 * Creates the next enemy on the flight the player climbs next and settles whether it is a boss.
 * SpawnEnemy counts it with BossManager, has SpawnNormalEnemy clone the template, then applies the
 * boss or normal form and the aiming pose. A player with a movement, a StairsManager and that
 * flight must exist, or nothing is created.
 */
#include "games/stairs_shooter/enemy_spawner.h"

#include "games/stairs_shooter/boss_manager.h"
#include "games/stairs_shooter/character.h"
#include "games/stairs_shooter/cj_character_movement.h"
#include "games/stairs_shooter/stairs.h"
#include "games/stairs_shooter/stairs_manager.h"
#include "platform/core/game_object.h"
#include "platform/input/input.h"

namespace sg::stairs {

Ref<EnemySpawner> EnemySpawner::instance;

EnemySpawner::EnemySpawner() {
  Expose("SpawnEnemy", [this] { SpawnEnemy(); });
}

void EnemySpawner::Update() {
#ifndef NDEBUG
  if (Input::GetKeyDown("M"))
    SpawnEnemy();
#endif
}

void EnemySpawner::SpawnEnemy() {
  BossManager* bosses = BossManager::instance;
  // Counted before haveToSpawnBoss is asked, so the answer comes with this enemy included. The
  // count stands even if the spawn below yields nothing.
  if (bosses)
    bosses->IncreaseEnemyCount();
  const bool boss = bosses && bosses->haveToSpawnBoss();
  GameObject* spawned = SpawnNormalEnemy();
  Character* enemy = spawned ? spawned->GetComponent<Character>() : nullptr;
  if (enemy == nullptr)
    return;
  if (boss)
    enemy->BecomeBoss();
  else
    enemy->BecomeNormal();
  // Enemies stand with their guns up, ready to answer a miss.
  enemy->PlayClip("Aim", 0);
}

GameObject* EnemySpawner::SpawnNormalEnemy() {
  Character* player = Character::player;
  StairsManager* manager = StairsManager::instance;
  if (player == nullptr || !player->movement || manager == nullptr)
    return nullptr;
  // The player's climb has already advanced currentStair when it reports its end, so this is the
  // flight ahead, not the one just climbed.
  Stairs* stair = manager->StairAt(player->movement->currentStair);
  if (stair == nullptr)
    return nullptr;
  GameObject* clone = CharTemplate.Instantiate(stair->topPosition(), Quat::Identity());
  if (clone == nullptr)
    return nullptr;
  // It faces the climber.
  if (auto* enemy = clone->GetComponent<Character>())
    enemy->SetFacingRight(player->isRightOriented());
  return clone;
}

}  // namespace sg::stairs
