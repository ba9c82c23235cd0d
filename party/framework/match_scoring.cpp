/*
 * Turns the outcome of a match into winners and tournament points. Three of the four kinds work
 * out a place for each colour and pass it to PlacePoints with the number of participants; team
 * games give fixed points instead. Nothing is kept between calls, and slots that do not take part
 * never become winners, except that an elimination survivor is taken as given.
 */
#include "party/framework/match_scoring.h"

#include <algorithm>

namespace sg {

int MatchScoring::PlacePoints(int participants, int place) {
  static constexpr int kFour[] = {3, 2, 1, 0};
  static constexpr int kThree[] = {3, 2, 0};
  static constexpr int kTwo[] = {3, 0};
  // Keeps place - 1 inside the tables below; with no participants every place is refused here.
  if (place < 1 || place > participants)
    return 0;
  switch (participants) {
    case 4:
      return kFour[place - 1];
    case 3:
      return kThree[place - 1];
    case 2:
      return kTwo[place - 1];
    case 1:
      return 3;
    default:
      return 0;
  }
}

MatchResult MatchScoring::Elimination(const SlotTable& slots,
                                      const std::vector<std::vector<int>>& dropOutGroups,
                                      int survivor) {
  const int n = slots.participantCount();
  MatchResult r;
  r.tie = !PartySlots::IsValid(survivor);
  if (!r.tie) {
    r.winners[survivor] = true;
    r.points[survivor] = PlacePoints(n, 1);
  }
  // With four colours, survivor 0 and groups {1, 2} then {3}, the pair gets place 4 - 2 + 1 = 3
  // and one point each; two remain, so slot 3 gets place 2 and two points.
  int remaining = n;  // colours still in the match before a group leaves
  for (size_t g = 0; g < dropOutGroups.size(); ++g) {
    std::vector<int> group;
    for (int slot : dropOutGroups[g]) {
      // The survivor, absent colours and repeats are dropped, because each extra entry would shift
      // the places of this group and later ones.
      if (slots.TakesPart(slot) && slot != survivor &&
          std::find(group.begin(), group.end(), slot) == group.end())
        group.push_back(slot);
    }
    if (group.empty())
      continue;
    const int bestPlace = remaining - int(group.size()) + 1;
    // Without this, two colours leaving together at the end of a draw would share place 1 and earn
    // three points each.
    const bool lastOfADraw = r.tie && g + 1 == dropOutGroups.size();
    const int points = lastOfADraw ? 0 : PlacePoints(n, bestPlace);
    for (int slot : group)
      r.points[slot] = points;
    remaining -= int(group.size());
  }
  return r;
}

MatchResult MatchScoring::Score(const SlotTable& slots, const std::array<int, 4>& scores) {
  const int n = slots.participantCount();
  MatchResult r;
  bool any = false;
  int best = 0;
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    if (!slots.TakesPart(slot))
      continue;
    // The first participant's score seeds the maximum instead of zero, so negative scores compare
    // correctly.
    best = any ? std::max(best, scores[slot]) : scores[slot];
    any = true;
  }
  if (!any || best == 0) {
    r.tie = true;
    return r;
  }
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    if (!slots.TakesPart(slot))
      continue;
    // The place is one more than the number of better scores: 5, 5, 3, 0 gives places 1, 1, 3, 4
    // and points 3, 3, 1, 0.
    int higher = 0;
    for (int other = 0; other < PartySlots::kCount; ++other)
      higher += slots.TakesPart(other) && scores[other] > scores[slot] ? 1 : 0;
    r.winners[slot] = scores[slot] == best;
    r.points[slot] = PlacePoints(n, higher + 1);
  }
  return r;
}

MatchResult MatchScoring::Team(const SlotTable& slots, int redTeamScore, int blueTeamScore) {
  MatchResult r;
  if (redTeamScore == blueTeamScore) {
    r.tie = true;
    return r;
  }
  const int winningTeam =
      redTeamScore > blueTeamScore ? PartySlots::kRedTeam : PartySlots::kBlueTeam;
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    const bool won = PartySlots::TeamOf(slot) == winningTeam;
    // Points go to both colours of the winning team even when one does not take part; the banner
    // flag below needs participation.
    r.points[slot] = won ? 3 : 0;
    r.winners[slot] = won && slots.TakesPart(slot);
  }
  return r;
}

MatchResult MatchScoring::FinishingOrder(const SlotTable& slots,
                                         const std::vector<int>& finishOrder) {
  const int n = slots.participantCount();
  MatchResult r;
  std::vector<int> placed;
  for (int slot : finishOrder) {
    // A skipped entry uses up no place, so a repeated finisher does not push the next one down.
    if (!slots.TakesPart(slot) || std::find(placed.begin(), placed.end(), slot) != placed.end())
      continue;
    placed.push_back(slot);
    r.points[slot] = PlacePoints(n, int(placed.size()));
  }
  if (placed.empty()) {
    r.tie = true;
    return r;
  }
  r.winners[placed.front()] = true;
  return r;
}

}  // namespace sg
