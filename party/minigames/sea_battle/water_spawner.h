#pragma once

#include "platform/core/component.h"
#include "platform/core/prefab.h"

namespace sg {

// The sea's decoration: after `startWait` s, waves of `hazardCount` copies of `hazard` placed at
// the spawner (its position and rotation), `spawnWait` s apart, a new wave `waveWait` s after the
// last copy, without end.
class WaterSpawner : public Component {
 public:
  WaterSpawner();

  Prefab hazard;
  int hazardCount = 3;
  float spawnWait = 1;
  float startWait = 0;
  float waveWait = 3;

  void Start() override;
  // The routine's step (reached by name from its timer).
  void SpawnHazard();

 private:
  int placed_ = 0;  // copies of the current wave so far
};

}  // namespace sg
