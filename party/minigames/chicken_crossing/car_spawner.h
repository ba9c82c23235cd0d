#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"

namespace sg {

// One traffic lane's source, at the lane's entry and turned so its up runs along the lane. It
// waits `startWait`, then again and again sends a car (a template drawn at random) and waits a
// random `spawnWait` from `MinValue`..`MaxValue` plus `waveWait`. Waits are game time, so the
// traffic stops while the match is paused. It runs from the scene's start, before the match.
class CarSpawner : public Component {
 public:
  CarSpawner();

  std::vector<Prefab> Car;
  float startWait = 0;
  float waveWait = 0;
  float MinValue = 1;
  float MaxValue = 2;
  float spawnWait = 0;

  void Start() override;
  // Sends the next car and schedules the one after (reached by name from its timer).
  void SpawnCar();

  int carsSent() const { return sent_; }

 private:
  int sent_ = 0;
};

}  // namespace sg
