/*
 * Launches ships through a chain of named timers: each launch books the next, so the exposed name
 * and the invoked one must match.
 */
#include "party/minigames/sea_battle/ship_spawner.h"

#include "party/minigames/sea_battle/shark_script.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"

namespace sg {

ShipSpawner::ShipSpawner() {
  Expose("SpawnShip", [this] { SpawnShip(); });
}

void ShipSpawner::Start() {
  spawnWait = Random::Range(MinValue, MaxValue);
  waveWait = Random::Range(MinValue, MaxValue);
  Ships = {ShipRed, ShipBlue, ShipGreen, ShipYellow};
  Invoke("SpawnShip", startWait);
}

void ShipSpawner::SpawnShip() {
  // The upper bound is exclusive: four ships give 0 to 3.
  const Prefab& ship = Ships[size_t(Random::Range(0, int(Ships.size())))];
  if (GameObject* clone =
          ship.Instantiate(transform().position(), transform().rotation(), nullptr)) {
    clone->SetName(ship.name());
    if (auto* route = clone->GetComponent<SharkScript>())
      route->Path = Path;
    ++launched_;
  }
  // Booked even when no clone was made, so one failed launch does not end the chain.
  Invoke("SpawnShip", spawnWait + waveWait);
}

}  // namespace sg
