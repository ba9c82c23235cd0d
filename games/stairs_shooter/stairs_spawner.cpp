/*
 * Builds the staircase one flight at a time. Each flight starts at the height where the last one
 * ended, takes its order and colour from the manager, and is then added to the manager's list.
 */
#include "games/stairs_shooter/stairs_spawner.h"

#include "games/stairs_shooter/props_manager.h"
#include "games/stairs_shooter/stairs.h"
#include "games/stairs_shooter/stairs_manager.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"

namespace sg::stairs {

void StairsSpawner::SpawnNewStair(int count) {
  for (int i = 0; i < count; ++i)
    SpawnOne();
}

void StairsSpawner::SpawnOne() {
  StairsManager* manager = StairsManager::instance;
  if (!manager)
    return;
  const Prefab stairTemplate = manager->getRandomStairs();
  GameObject* clone = stairTemplate.Instantiate();
  if (clone == nullptr)
    return;
  Stairs* stair = clone->GetComponent<Stairs>();
  // Without a Stairs component the clone is destroyed before the side, height, order or colour has
  // moved on, so the next try continues from the same place.
  if (stair == nullptr) {
    Destroy(clone);
    return;
  }
  float x = XPositionLeft;
  if (directionTrigger) {
    x = XPositionRight;
    Vec3 scale = clone->transform().localScale();
    scale.x = -scale.x;
    clone->transform().SetLocalScale(scale);
  }
  directionTrigger = !directionTrigger;
  clone->transform().SetPosition({x, lastYposition, 0});

  // The flight takes the current order and colour first; the steps after it lower the order and
  // darken the colour for the flight above.
  stair->SetUp(manager->OrderLayer, manager->currentColor);
  manager->DecreaseOrderingLayer();
  manager->DecreaseCurrentColorByTick();
  manager->spawnedStairs.emplace_back(stair);

  lastSpawnedStair = stair;
  lastYposition = stair->topPosition().y;
  if (Random::Range(0, 5) == 0 && PropsManager::instance)
    PropsManager::instance->SpawnPropOnStair(*stair);
}

}  // namespace sg::stairs
