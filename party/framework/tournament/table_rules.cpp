/*
 * Works out, from plain numbers and without any state, who a tournament table reveals, how a
 * series goes on and who leads it.
 */
#include "party/framework/tournament/table_rules.h"

#include <algorithm>

namespace sg {

std::vector<int> TableRules::RevealedSlots(int playerNumers, int needBot) {
  const bool noBots = needBot != 1;
  // needBot 1 reveals all four whatever the count; 3 players without bots give 0, 1 and 2.
  const bool green = !(playerNumers == 2 && noBots);
  const bool yellow = !((playerNumers == 2 || playerNumers == 3) && noBots);
  std::vector<int> slots = {0, 1};
  if (green)
    slots.push_back(2);
  if (yellow)
    slots.push_back(3);
  return slots;
}

TournamentStep TableRules::StepAfterMatch(int n, bool bigTournament) {
  if (n >= SeriesLength(bigTournament))
    return {true, 0, 0};
  // With n = 0 this still stores 1 and loads game 2.
  const int done = std::max(n, 1);
  return {false, done, done + 1};
}

std::vector<int> TableRules::Leaders(const std::array<int, 4>& totals,
                                     const std::vector<int>& candidates) {
  std::vector<int> leaders;
  if (candidates.empty())
    return leaders;
  int best = totals[candidates.front()];
  for (int slot : candidates)
    best = std::max(best, totals[slot]);
  for (int slot : candidates) {
    if (totals[slot] == best)
      leaders.push_back(slot);
  }
  return leaders;
}

}  // namespace sg
