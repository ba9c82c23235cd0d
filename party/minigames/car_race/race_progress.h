#pragma once

#include <vector>

#include "platform/math/vec.h"

namespace sg {

class RaceParticipant;

// How far a car has come in the race: laps, then checkpoints passed in the lap, then the
// distance still to go to the next trigger of the lap. It orders cars that have not finished,
// for the live places and for a race that ends without them.
struct RaceProgress {
  int laps = 0;
  int checkpoints = 0;  // 0 to 3 in the current lap
  float toNext = 0;     // world units to the next checkpoint (or the line after the third)
  bool AheadOf(const RaceProgress& other) const;
};

// The four triggers of a lap in driving order: "Track1", "Track2", "Track3", "Finish".
struct LapTriggers {
  std::vector<Vec2> points;  // empty entries are missing; a missing trigger counts no distance
  static LapTriggers FindInScene();
  RaceProgress Of(const RaceParticipant& car) const;
};

}  // namespace sg
