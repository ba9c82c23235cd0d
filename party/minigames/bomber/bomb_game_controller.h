#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "party/minigames/bomber/bomb_cycle.h"
#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class GameObject;
class PartyMatch;

// The bomber's controller, on "Main Camera" after its PartyMatch (which runs the lifecycle: set-up,
// start at 0.5 s and 1.2 s, the last one standing, the result and tournament points). This class
// adds the bomb routine, started with the match: after `startWait`, one group, then a pause of
// the (already shortened) `spawnWait` + 0.5 s + `waveWait`, again and again. While the match is
// not running the spawn is skipped but the pauses go on.
class BombGameController : public Component {
 public:
  BombGameController();

  Ref<PartyMatch> match;
  std::vector<Prefab> Hazards;  // the group templates
  int hazard0 = 0;              // the first group (an index of `Hazards`)
  Vec2 SpawnPosition;
  float spawnWait = 3.0f;  // fuse-and-pause base, s
  float startWait = 1.0f;  // s before the first group
  float waveWait = 0.3f;   // s added to every pause

  void Start() override;

  // The routine's step (reached by name from its timer).
  void SpawnWave();
  // A bomber is out: its name goes to the match.
  void AddName(std::string_view name);

  const BombCycle* cycle() const { return cycle_ ? &*cycle_ : nullptr; }
  int groupsSpawned() const { return spawned_; }

 private:
  void StartBombs();
  void Spawn();

  std::optional<BombCycle> cycle_;
  int spawned_ = 0;
};

}  // namespace sg
