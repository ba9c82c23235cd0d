#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/color.h"

namespace sg::stairs {

class Stairs;
class StairsSpawner;

// The staircase of the scene: which flights it is made of, their colours, and the list of the
// placed flights, bottom to top.
class StairsManager : public Component {
 public:
  static Ref<StairsManager> instance;
  static Ref<StairsSpawner> spawner;

  std::vector<Prefab> stairsTemplates;
  int OrderLayer = 0;
  float luminosityChangePercentage = 17;
  Color currentColor = Color::White();
  Color baseColor = Color::White();
  std::vector<Color> levelColors;
  std::vector<Ref<Stairs>> spawnedStairs;
  // How many placed flights must stay above the one a figure climbs next; the staircase grows
  // by this many whenever fewer are left, so a run never reads past the last flight.
  int stairsAhead = 8;

  void Awake() override;

  Prefab getRandomStairs() const;
  Color GetRandomColor() const;
  void DecreaseOrderingLayer() { --OrderLayer; }
  void DecreaseCurrentColorByTick();
  // Each climb lightens the staircase: every flight's target and the next flight's colour.
  void IncreaseStairsColorsByTick();
  // The placed flight at `index`, growing the staircase first when `index` comes near its top.
  Stairs* StairAt(int index);
  int stairCount() const { return int(spawnedStairs.size()); }
};

}  // namespace sg::stairs
