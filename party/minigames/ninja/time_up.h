#pragma once

#include <vector>

#include "party/framework/match_result.h"
#include "party/framework/party_slots.h"

namespace sg {

// A ninja still in when the match's time runs out.
struct Standing {
  int slot = 0;
  float health = 0;
};

// Ragdolls can lie still, so a match has a time limit. When it runs out the ninjas still in
// are knocked out weakest first, those of equal health together, until only the healthiest
// are left: the groups to knock out, in order (empty when every one left shares the top).
std::vector<std::vector<int>> TimeUpKnockOuts(std::vector<Standing> standing);

// The result of a match that ends with several ninjas sharing the top health: they share the
// first place; `dropOutGroups` (one group per frame in which somebody left, in order) are
// placed behind them as in any elimination match.
MatchResult SharedFirstPlace(const SlotTable& slots,
                             const std::vector<std::vector<int>>& dropOutGroups,
                             const std::vector<int>& first);

}  // namespace sg
