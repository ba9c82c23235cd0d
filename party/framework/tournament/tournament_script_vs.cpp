/*
 * Runs the score table for a two-team series: it loads both stored totals, reveals each team's
 * match points in turn, stores the new totals and moves the series on. Start fills ColorCount and
 * reads the series before launching the reveal coroutine, which calls RevealGroup per team and
 * then EndTournament. Both slots of a team hold the same total, so either can stand for the team.
 */
#include "party/framework/tournament/tournament_script_vs.h"

#include <algorithm>

#include "party/framework/party_keys.h"
#include "party/framework/party_slots.h"
#include "party/framework/tournament/table_rules.h"
#include "platform/prefs/pref_store.h"

namespace sg {

namespace {

constexpr int kSeriesLength = 3;

// The slots showing each team, and the keys its points and total are kept under (red's and
// blue's).
const std::vector<int> kTeamSlots[] = {{0, 3}, {1, 2}};
constexpr int kTeamKeySlot[] = {0, 1};

// An empty group counts as red, which keeps front() off an empty vector.
int TeamOfGroup(const std::vector<int>& slots) {
  return slots.empty() ? PartySlots::kRedTeam : PartySlots::TeamOf(slots.front());
}

}  // namespace

void TournamentScriptVS::Start() {
  TournamentTable::Start();
  for (int team : {PartySlots::kRedTeam, PartySlots::kBlueTeam}) {
    const int total = PlayerPrefs::GetInt(party_keys::kPlayerCount[kTeamKeySlot[team]]);
    for (int slot : kTeamSlots[team]) {
      ColorCount[slot] = total;
      ShowTotal(slot, total);
    }
  }
  ReadSeries(kSeriesLength);
  StartCoroutine(
      RevealSequence({kTeamSlots[PartySlots::kRedTeam], kTeamSlots[PartySlots::kBlueTeam]}));
}

int TournamentScriptVS::TeamTotal(int team) const {
  return ColorCount[kTeamSlots[team].front()];
}

void TournamentScriptVS::RevealGroup(const std::vector<int>& slots) {
  const int team = TeamOfGroup(slots);
  const int points = PlayerPrefs::GetInt(party_keys::kNewCount[kTeamKeySlot[team]]);
  PlaySound(points > 0 ? CountPlusSound : LuserSound);
  for (int slot : slots) {
    HideCover(slot);
    if (points > 0) {
      // Both slots get the full points, not a share: a team on 4 that wins 2 shows 6 on both
      // figures.
      ColorCount[slot] += points;
      ShowGain(slot, points, ColorCount[slot]);
    } else {
      ShowLoss(slot);
    }
  }
}

void TournamentScriptVS::EndTournament() {
  for (int team : {PartySlots::kRedTeam, PartySlots::kBlueTeam})
    PlayerPrefs::SetInt(party_keys::kPlayerCount[kTeamKeySlot[team]], TeamTotal(team));
  const int red = TeamTotal(PartySlots::kRedTeam);
  const int blue = TeamTotal(PartySlots::kBlueTeam);
  std::vector<int> winners;
  // A draw passes both tests, so at 5 against 5 all four slots win.
  if (red >= blue)
    winners.insert(winners.end(), {0, 3});
  if (blue >= red)
    winners.insert(winners.end(), {1, 2});
  FinishStep(TableRules::StepAfterMatch(TournamentLevelCount, false), winners);
}

// Slots 0 and 1 stand for their teams here, because EndTournament adds a team's two slots
// together. The count is of teams, so one winning team gives "wins!" although two figures are
// crowned.
ChampionNames TournamentScriptVS::Champions(const std::vector<int>& leaders) const {
  const bool red = std::find(leaders.begin(), leaders.end(), 0) != leaders.end();
  const bool blue = std::find(leaders.begin(), leaders.end(), 1) != leaders.end();
  if (red && blue)
    return {"红队、蓝队", "Red team & Blue team", 2};
  if (red)
    return {"红队", "Red team", 1};
  return {"蓝队", "Blue team", 1};
}

}  // namespace sg
