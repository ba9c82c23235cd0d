#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {
class Service;
}

namespace sg::stairs {

// The climb-and-shoot loop: aim, shoot, climb, next enemy, until a miss ends the run or the
// boss's death completes the level.
class GameEngine : public Component {
 public:
  static Ref<GameEngine> instance;

  Ref<GameObject> playerObject;
  Prefab coin;
  bool levelCompleted = false;
  Vec2 randomCoinOnWin{20, 40};
  Ref<Service> service;
  // A player who never fires cannot hold a run open: after this long aiming, the enemy shoots
  // back as after a miss.
  float idleAimLimit = 30;

  GameEngine();
  void Awake() override;
  void Start() override;
  void Update() override;

  void SetUpScene();
  void OnBeginGame();
  void EnemyReady();
  void OnPlayerClimbing();
  void OnPlayerFinishedClimbing();
  void OnCharacterShot();
  void OnPlayerMiss();
  void OnEnemyHit(int headshot);
  void OnPlayerCompletedShots();
  void OnLevelCompleted();

  float aimingFor() const { return aimingFor_; }

 private:
  float aimingFor_ = 0;
};

}  // namespace sg::stairs
