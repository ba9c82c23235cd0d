/*
 * Places copies through a self-renewing named timer, with `placed_` counting through the wave
 * between calls.
 */
#include "party/minigames/sea_battle/water_spawner.h"

#include "platform/core/game_object.h"

namespace sg {

WaterSpawner::WaterSpawner() {
  Expose("SpawnHazard", [this] { SpawnHazard(); });
}

void WaterSpawner::Start() {
  Invoke("SpawnHazard", startWait);
}

void WaterSpawner::SpawnHazard() {
  hazard.Instantiate(transform().position(), transform().rotation());
  // With the default values, copies come at 0, 1 and 2 s, then at 6 s.
  if (++placed_ < hazardCount) {
    Invoke("SpawnHazard", spawnWait);
    return;
  }
  placed_ = 0;
  Invoke("SpawnHazard", spawnWait + waveWait);
}

}  // namespace sg
