/*
 * SpawnCar re-arms its own named timer on every call, so one call from Start keeps a single chain
 * running, even while the template list is empty. A car counts as sent only if Instantiate
 * returned an object.
 */
#include "party/minigames/chicken_crossing/car_spawner.h"

#include "platform/core/game_object.h"
#include "platform/random/random.h"

namespace sg {

CarSpawner::CarSpawner() {
  Expose("SpawnCar", [this] { SpawnCar(); });
}

void CarSpawner::Start() {
  Invoke("SpawnCar", startWait);
}

void CarSpawner::SpawnCar() {
  if (!Car.empty()) {
    const Prefab& car = Car[size_t(Random::Range(0, int(Car.size())))];
    const Transform& at = gameObject().transform();
    if (car.Instantiate(at.position(), at.rotation()) != nullptr)
      ++sent_;
  }
  spawnWait = Random::Range(MinValue, MaxValue);
  Invoke("SpawnCar", spawnWait + waveWait);
}

}  // namespace sg
