/*
 * Measures how far a car has come, as laps, checkpoints and distance to the next trigger, and
 * compares two such measures. LapTriggers has to be filled from the scene before its distances
 * mean anything.
 */
#include "party/minigames/car_race/race_progress.h"

#include "party/minigames/car_race/race_participant.h"
#include "platform/core/game_object.h"

namespace sg {

// Distance decides only on equal laps and checkpoints: 1 lap and 2 checkpoints beats 1 lap and 1
// checkpoint however near that car is to its trigger.
bool RaceProgress::AheadOf(const RaceProgress& other) const {
  if (laps != other.laps)
    return laps > other.laps;
  if (checkpoints != other.checkpoints)
    return checkpoints > other.checkpoints;
  return toNext < other.toNext;
}

LapTriggers LapTriggers::FindInScene() {
  LapTriggers triggers;
  for (const char* tag : {"Track1", "Track2", "Track3", "Finish"}) {
    const GameObject* trigger = GameObject::FindWithTag(tag);
    const Vec3 p = trigger ? trigger->transform().position() : Vec3{};
    triggers.points.push_back({p.x, p.y});
  }
  return triggers;
}

RaceProgress LapTriggers::Of(const RaceParticipant& car) const {
  RaceProgress progress{car.Laps, car.TrackCont, 0};
  // The count is also the index of the next trigger: 0 aims at Track1, 3 at Finish.
  const size_t next = size_t(car.TrackCont);
  if (next < points.size()) {
    const Vec3 p = car.transform().position();
    progress.toNext = (points[next] - Vec2{p.x, p.y}).Length();
  }
  return progress;
}

}  // namespace sg
