#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg::stairs {

// Brings the next enemy onto the top of the flight the climber climbs next.
class EnemySpawner : public Component {
 public:
  static Ref<EnemySpawner> instance;
  Prefab CharTemplate;

  EnemySpawner();
  void Awake() override { instance = this; }
  void Update() override;
  void SpawnEnemy();
  GameObject* SpawnNormalEnemy();
};

}  // namespace sg::stairs
