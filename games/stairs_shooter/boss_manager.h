#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {
class Image;
}

namespace sg::stairs {

// When the boss of a level comes and how strong it is. The T-th enemy of a level is its boss,
// T = min(maxEnemyCount, BossSpawnAfterXEnemy + level); its life is
// min(maxBossLife, StartingBossLifeAtLevel1 + level - 3).
class BossManager : public Component {
 public:
  static Ref<BossManager> instance;
  int enemyCount = 0;
  int BossSpawnAfterXEnemy = 3;
  int StartingBossLifeAtLevel1 = 5;
  int maxBossLife = 100;
  int maxEnemyCount = 15;
  Ref<GameObject> bossSignCanvas;
  std::vector<Prefab> bossGraphics;
  Ref<Image> slider;  // progress toward the next boss, a horizontally filled bar
  Ref<GameObject> sliderFill;
  Ref<GameObject> charLevelObject;

  void Awake() override { instance = this; }
  void Start() override;

  void IncreaseEnemyCount() { ++enemyCount; }
  // Updates the progress bar and says whether the enemy being spawned is the boss (and shows
  // its sign when it is).
  bool haveToSpawnBoss();
  int GetBossLife() const;
  Prefab GetRandomChar() const;

  static int BossThreshold(int level, int maxEnemyCount = 15, int bossSpawnAfter = 3);
  static int BossLife(int level, int startingLife = 5, int maxLife = 100);
  // The progress bar's value for the count of enemies spawned so far in the level.
  static float Progress(int enemyCount, int threshold);
};

}  // namespace sg::stairs
