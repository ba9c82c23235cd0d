/*
 * Settles a match that ends on the clock, first by grouping the remaining ninjas by health and
 * then by scoring those who tie for the top.
 */
#include "party/minigames/ninja/time_up.h"

#include <algorithm>

#include "party/framework/match_scoring.h"

namespace sg {

std::vector<std::vector<int>> TimeUpKnockOuts(std::vector<Standing> standing) {
  std::stable_sort(standing.begin(), standing.end(),
                   [](const Standing& a, const Standing& b) { return a.health < b.health; });
  std::vector<std::vector<int>> groups;
  for (size_t i = 0; i < standing.size(); ++i) {
    // Equal healths are neighbours after the sort. Slots 0 to 3 with 30, 10, 10, 30 give the
    // groups {1, 2} and {0, 3}, and the second is dropped below.
    if (i == 0 || standing[i].health != standing[i - 1].health)
      groups.emplace_back();
    groups.back().push_back(standing[i].slot);
  }
  if (!groups.empty())
    groups.pop_back();  // the healthiest stay
  return groups;
}

MatchResult SharedFirstPlace(const SlotTable& slots,
                             const std::vector<std::vector<int>>& dropOutGroups,
                             const std::vector<int>& first) {
  if (first.empty())
    return MatchScoring::Elimination(slots, dropOutGroups, -1);
  // Elimination takes a single winner, so the first of them is scored and the others copy its
  // points.
  MatchResult r = MatchScoring::Elimination(slots, dropOutGroups, first.front());
  for (int slot : first) {
    if (!PartySlots::IsValid(slot) || !slots.TakesPart(slot))
      continue;
    r.winners[size_t(slot)] = true;
    r.points[size_t(slot)] = r.points[size_t(first.front())];
  }
  return r;
}

}  // namespace sg
