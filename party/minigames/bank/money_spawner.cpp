#include "party/minigames/bank/money_spawner.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/random/random.h"
#include "platform/time/time.h"

namespace sg {

void MoneySpawner::Start() {
  Points = SpawnPoints;
  FirstSpawn();
}

bool MoneySpawner::FirstSpawn() {
  return Place();
}

bool MoneySpawner::SpawnWaves() {
  return Place();
}

bool MoneySpawner::Place() {
  std::erase_if(Points, [](const Ref<GameObject>& p) { return !p; });
  if (Points.empty() || !MoneyBox)
    return false;
  const size_t pick = size_t(Random::Range(0, int(Points.size())));
  GameObject* point = Points[pick].get();
  const Transform& at = point->transform();
  GameObject* bag = MoneyBox.Instantiate(at.position(), at.rotation());
  if (bag == nullptr)
    return false;
  // The bag carries its point's name, so taking it tells which point is free again.
  bag->SetName(point->name());
  PointName = point->name();
  ++SpawnCount;
  Points.erase(Points.begin() + std::ptrdiff_t(pick));
  return true;
}

void MoneySpawner::Update() {
  SpawnTimer += Time::deltaTime();
  if (SpawnTimer < kSpawnEvery || SpawnCount >= kMostBags)
    return;
  // A bag is counted only once it lies in the street.
  SpawnTimer = 0;
  SpawnWaves();
}

bool MoneySpawner::IsFree(const std::string& name) const {
  return std::any_of(Points.begin(), Points.end(),
                     [&](const Ref<GameObject>& p) { return p && p->name() == name; });
}

void MoneySpawner::AddPoint() {
  if (IsFree(AddName))
    return;
  for (const Ref<GameObject>& p : SpawnPoints) {
    if (p && p->name() == AddName)
      Points.push_back(p);
  }
}

void MoneySpawner::Collected(const std::string& name) {
  // A bag is dropped from the count once: a second report of the same bag finds its point free.
  if (IsFree(name))
    return;
  SpawnTimer = 0;
  SpawnCount = std::max(0, SpawnCount - 1);
  AddName = name;
  AddPoint();
}

}  // namespace sg
