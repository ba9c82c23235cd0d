/*
 * Holds the list of placed flights and the colour and drawing order the spawner reads for the next
 * one. Callers ask for a flight by index, and the spawner appends to the list through the static
 * instance, so Awake must run before flights can be added.
 */
#include "games/stairs_shooter/stairs_manager.h"

#include "common/color_utility.h"
#include "games/stairs_shooter/stairs.h"
#include "games/stairs_shooter/stairs_spawner.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"

namespace sg::stairs {

Ref<StairsManager> StairsManager::instance;
Ref<StairsSpawner> StairsManager::spawner;

void StairsManager::Awake() {
  instance = this;
  spawner = GameObject::FindObjectOfType<StairsSpawner>();
  currentColor = GetRandomColor();
  baseColor = currentColor;
}

Prefab StairsManager::getRandomStairs() const {
  if (stairsTemplates.empty())
    return {};
  return stairsTemplates[size_t(Random::Range(0, int(stairsTemplates.size())))];
}

Color StairsManager::GetRandomColor() const {
  if (levelColors.empty())
    return currentColor;
  return levelColors[size_t(Random::Range(0, int(levelColors.size())))];
}

void StairsManager::DecreaseCurrentColorByTick() {
  currentColor =
      ColorUtility::ChangeColorLuminosity(currentColor, luminosityChangePercentage, false);
}

void StairsManager::IncreaseStairsColorsByTick() {
  for (const Ref<Stairs>& stair : spawnedStairs) {
    // Entries may refer to a flight that is gone; they are skipped but keep their place, so
    // indices stay stable.
    if (stair)
      stair->targetColor =
          ColorUtility::ChangeColorLuminosity(stair->color(), luminosityChangePercentage, true);
  }
  currentColor =
      ColorUtility::ChangeColorLuminosity(currentColor, luminosityChangePercentage, true);
}

Stairs* StairsManager::StairAt(int index) {
  if (index < 0)
    return nullptr;
  // With 10 flights, stairsAhead 8 and index 5, 13 >= 10 asks for 5 + 8 + 1 - 10 = 4 more, which
  // leaves eight flights above index 5.
  if (spawner && index + stairsAhead >= stairCount())
    spawner->SpawnNewStair(index + stairsAhead + 1 - stairCount());
  // Spawning can add fewer flights than asked, or there may be no spawner, so the range is checked
  // again.
  if (index >= stairCount())
    return nullptr;
  return spawnedStairs[size_t(index)].get();
}

}  // namespace sg::stairs
