/*
 * Turns the record of a tournament race into points per slot. The winner's slot is settled first,
 * because both loops after it skip that slot to leave its 3 points alone. Names that map to no
 * valid slot earn nothing.
 */
#include "party/minigames/stickman_run/run_standings.h"

#include <algorithm>

#include "party/framework/party_slots.h"

namespace sg {

int RunStandings::DeadPoints(int index) {
  return index >= 0 && index < 4 ? index : 0;
}

int RunStandings::FinisherPoints(int index) {
  return index >= 0 && index < 4 ? 3 - index : 0;
}

MatchResult RunStandings::Tournament(const RunRecord& record) {
  MatchResult result;
  const std::string& winnerName =
      !record.finishers.empty() ? record.finishers.front() : record.survivor;
  const int winner = PartySlots::SlotOfName(winnerName);
  if (PartySlots::IsValid(winner)) {
    result.winners[size_t(winner)] = true;
    result.points[size_t(winner)] = 3;
  } else {
    result.tie = true;
  }
  // The dead first, then the finishers; the winner keeps its 3.
  for (size_t i = 0; i < record.dead.size(); ++i) {
    const int slot = PartySlots::SlotOfName(record.dead[i]);
    if (!PartySlots::IsValid(slot) || slot == winner)
      continue;
    // Deaths in frames 10, 10 and 12: entries 0 and 1 both end with `last` at 1 and earn 1 point
    // each, entry 2 earns 2. The size checks keep an entry without a recorded frame from sharing
    // points.
    size_t last = i;  // the last of the deaths in the same frame
    while (last + 1 < record.dead.size() && last + 1 < record.deathFrames.size() &&
           i < record.deathFrames.size() && record.deathFrames[last + 1] == record.deathFrames[i])
      ++last;
    result.points[size_t(slot)] = DeadPoints(int(last));
  }
  for (size_t i = 0; i < record.finishers.size(); ++i) {
    const int slot = PartySlots::SlotOfName(record.finishers[i]);
    if (PartySlots::IsValid(slot) && slot != winner)
      result.points[size_t(slot)] = FinisherPoints(int(i));
  }
  return result;
}

}  // namespace sg
