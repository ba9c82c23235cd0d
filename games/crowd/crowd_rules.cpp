/*
 * Decides contacts and ranks groups without touching the scene. Decide only gives a verdict and
 * changes nothing; the caller passes that verdict to MoveCounts to move the numbers.
 */
#include "games/crowd/crowd_rules.h"

#include <algorithm>

namespace sg::crowd_rules {

ContactOutcome Decide(Toucher who, bool ready, const GroupData& mine, const GroupData* theirs) {
  // The player's leader acts whatever `ready` says; the other two must satisfy it even to recruit.
  if (who != Toucher::kPlayerLeader && !ready)
    return ContactOutcome::kNothing;
  if (theirs == nullptr)
    return ContactOutcome::kRecruit;
  if (theirs->groupId == mine.groupId)
    return ContactOutcome::kNothing;
  // Strictly smaller: 3 against 4 is a steal, 4 against 4 is not. Two empty groups therefore reach
  // the switch, where the player is eliminated but a computer leader, which needs a strictly
  // larger opponent, is not.
  if (theirs->GroupCount < mine.GroupCount)
    return ContactOutcome::kSteal;
  switch (who) {
    case Toucher::kPlayerLeader:
      return mine.GroupCount == 0 ? ContactOutcome::kPlayerEliminated : ContactOutcome::kNothing;
    case Toucher::kComputerLeader:
      return theirs->GroupCount > mine.GroupCount && mine.GroupCount <= 0
                 ? ContactOutcome::kLeaderEliminated
                 : ContactOutcome::kNothing;
    case Toucher::kFollower:
      break;
  }
  return ContactOutcome::kNothing;
}

void MoveCounts(ContactOutcome outcome, GroupData& mine, GroupData* theirs) {
  if (outcome == ContactOutcome::kSteal && theirs != nullptr)
    --theirs->GroupCount;
  if (outcome == ContactOutcome::kSteal || outcome == ContactOutcome::kRecruit)
    ++mine.GroupCount;
}

std::vector<GroupRef> FinalRankings(const std::vector<GroupRef>& groups) {
  std::vector<GroupRef> sorted;
  for (const GroupRef& g : groups) {
    if (g)
      sorted.push_back(g);
  }
  // Ascending and stable, then reversed, which flips the order of ties: counts 3, 5, 3 for A, B, C
  // sort to A, C, B and end as B, C, A. A stable descending sort would put A before C.
  std::stable_sort(sorted.begin(), sorted.end(), [](const GroupRef& a, const GroupRef& b) {
    return a->GroupCount < b->GroupCount;
  });
  std::reverse(sorted.begin(), sorted.end());
  return sorted;
}

std::vector<GroupRef> LiveRankings(const std::vector<GroupRef>& groups) {
  std::vector<GroupRef> alive;
  for (const GroupRef& g : groups) {
    if (g && !g->isDead)
      alive.push_back(g);
  }
  return FinalRankings(alive);
}

}  // namespace sg::crowd_rules
