#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;

// The ship launcher at the start of the route: `startWait` s after the scene starts, and then
// every `spawnWait` + `waveWait` s without end, a ship of a colour drawn with equal odds is
// placed at the launcher (its position and rotation), named like its template ("ShipRed" ...)
// and sent along `Path`. Both waits are drawn once, from `MinValue`..`MaxValue`.
class ShipSpawner : public Component {
 public:
  ShipSpawner();

  Ref<GameObject> Path;
  Prefab ShipRed, ShipBlue, ShipGreen, ShipYellow;
  std::vector<Prefab> Ships;
  float spawnWait = 1;
  float startWait = 0;
  float waveWait = 1;
  float MinValue = 1;
  float MaxValue = 2;

  void Start() override;
  // The routine's step (reached by name from its timer): one ship, then the next wait.
  void SpawnShip();

  int shipsLaunched() const { return launched_; }

 private:
  int launched_ = 0;
};

}  // namespace sg
