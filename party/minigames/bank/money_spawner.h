#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;

// The bank's money bags, on "Main Camera". From the scene's start (whatever the match is doing)
// it keeps up to four bags in the street: one at once, then one more every 0.7 s while fewer than
// four are out, each on a free spawn point drawn at random and named after it. A walker taking a
// bag frees its point and restarts the wait.
class MoneySpawner : public Component {
 public:
  static constexpr float kSpawnEvery = 0.7f;  // s
  static constexpr int kMostBags = 4;

  std::string PointName;                // the spawn point just used
  std::string AddName;                  // the spawn point to free
  int SpawnCount = 0;                   // bags out in the street
  std::vector<Ref<GameObject>> Points;  // free spawn points
  float SpawnTimer = 0;
  Prefab MoneyBox;                           // tagged "Chikken": walkers pick it up
  std::vector<Ref<GameObject>> SpawnPoints;  // all of them, each uniquely named

  void Start() override;
  void Update() override;

  // Places one bag on a free point; false (nothing counted) when every point is taken.
  bool FirstSpawn();
  bool SpawnWaves();
  // Frees the point named `AddName` unless it is free already.
  void AddPoint();
  // A walker took the bag named `name`: its point is free and the next bag waits 0.7 s. A bag
  // already reported changes nothing.
  void Collected(const std::string& name);

 private:
  bool Place();
  bool IsFree(const std::string& name) const;
};

}  // namespace sg
