/*
 * Paces the bosses by counting a level's enemies against a threshold that rises with the level.
 * IncreaseEnemyCount has to run before haveToSpawnBoss for the enemy being spawned to be counted.
 */
#include "games/stairs_shooter/boss_manager.h"

#include <algorithm>

#include "games/stairs_shooter/exp_level_manager.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"
#include "platform/ui/image.h"

namespace sg::stairs {

Ref<BossManager> BossManager::instance;

void BossManager::Start() {
  if (bossSignCanvas)
    bossSignCanvas->SetActive(false);
  if (sliderFill)
    sliderFill->SetActive(false);
}

int BossManager::BossThreshold(int level, int maxCount, int bossSpawnAfter) {
  return std::min(maxCount, bossSpawnAfter + level);
}

int BossManager::BossLife(int level, int startingLife, int maxLife) {
  // With the defaults, level 1 gives 5 + 1 - 3 = 3 and level 3 gives 5.
  return std::min(maxLife, startingLife + level - 3);
}

float BossManager::Progress(int count, int threshold) {
  if (count == 1 || threshold <= 1)
    return 0;
  // For a threshold of 4, counts 1, 2 and 3 give 0, 2/3 and 1, so the bar is full one enemy before
  // the boss; count 4 gives 4/3, which the caller clamps.
  return float(count) / float(threshold - 1);
}

bool BossManager::haveToSpawnBoss() {
  const int threshold =
      BossThreshold(ExpLevelManager::level(), maxEnemyCount, BossSpawnAfterXEnemy);
  const float value = Progress(enemyCount, threshold);
  if (slider)
    slider->fillAmount = Clamp01(value);
  if (sliderFill)
    sliderFill->SetActive(value > 0);
  if (enemyCount < threshold)
    return false;
  // The bar was filled above from the old count, so it stays full until the next call.
  enemyCount = 0;
  if (bossSignCanvas)
    bossSignCanvas->SetActive(true);
  if (charLevelObject)
    charLevelObject->SetActive(false);
  return true;
}

int BossManager::GetBossLife() const {
  return BossLife(ExpLevelManager::level(), StartingBossLifeAtLevel1, maxBossLife);
}

Prefab BossManager::GetRandomChar() const {
  if (bossGraphics.empty())
    return {};
  return bossGraphics[size_t(Random::Range(0, int(bossGraphics.size())))];
}

}  // namespace sg::stairs
