#pragma once

#include <array>
#include <vector>

#include "party/framework/match_result.h"
#include "party/framework/party_slots.h"

namespace sg {

// The result and tournament points of each kind of party match. Places earn points by the
// number of colours taking part N: N = 4: 3, 2, 1, 0; N = 3: 3, 2, 0; N = 2: 3, 0.
// Equal outcomes earn equal points: tied scores share the better place, and participants that
// drop out of an elimination match in the same frame share the better of their places.
class MatchScoring {
 public:
  // Points of a place (1 = first) among `participants` colours; 0 outside the table.
  static int PlacePoints(int participants, int place);

  // Elimination: `dropOutGroups` lists the slots that left, one group per frame in which somebody
  // left, in order. `survivor` is the last one standing, or -1 when nobody is left (a draw: the
  // group that left last earns nothing, as nobody won).
  static MatchResult Elimination(const SlotTable& slots,
                                 const std::vector<std::vector<int>>& dropOutGroups, int survivor);
  // Score games: the highest score wins (every colour that has it); a highest score of 0 is a
  // draw. Only colours taking part are ranked.
  static MatchResult Score(const SlotTable& slots, const std::array<int, 4>& scores);
  // Team games: red and yellow against blue and green. Each colour is credited with its team's
  // result, so "RedNewCount" carries the red team's points and "BlueNewCount" the blue team's.
  static MatchResult Team(const SlotTable& slots, int redTeamScore, int blueTeamScore);
  // Finishing order (the car race): the first to finish wins; the others get the points of
  // their places in turn. Colours that never finished earn nothing.
  static MatchResult FinishingOrder(const SlotTable& slots, const std::vector<int>& finishOrder);
};

}  // namespace sg
