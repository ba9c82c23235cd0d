/*
 * Reads the stored totals at the start, adds each colour's match points as it is revealed and
 * writes the new totals back at the end, where the table rules give the next game or the final
 * result.
 */
#include "party/framework/tournament/tournament_script.h"

#include "party/framework/party_keys.h"
#include "party/framework/tournament/table_rules.h"
#include "platform/prefs/pref_store.h"

namespace sg {

namespace {
bool InBigTournament() {
  return PlayerPrefs::GetInt(party_keys::kIsBigTournament) == 1;
}
}  // namespace

void TournamentScript::Start() {
  TournamentTable::Start();
  NeedBot = PlayerPrefs::GetInt(party_keys::kNeedBot);
  for (int slot = 0; slot < 4; ++slot) {
    ColorCount[slot] = PlayerPrefs::GetInt(party_keys::kPlayerCount[slot]);
    ShowTotal(slot, ColorCount[slot]);
  }
  ReadSeries(TableRules::SeriesLength(InBigTournament()));

  revealed_ = TableRules::RevealedSlots(PlayerNumers, NeedBot);
  // One slot per group, so the colours are revealed one after another.
  std::vector<std::vector<int>> groups;
  for (int slot : revealed_)
    groups.push_back({slot});
  StartCoroutine(RevealSequence(std::move(groups)));
}

void TournamentScript::RevealGroup(const std::vector<int>& slots) {
  for (int slot : slots) {
    HideCover(slot);
    const int points = PlayerPrefs::GetInt(party_keys::kNewCount[slot]);
    if (points > 0) {
      PlaySound(CountPlusSound);
      ColorCount[slot] += points;
      ShowGain(slot, points, ColorCount[slot]);
    } else {
      PlaySound(LuserSound);
      ShowLoss(slot);
    }
  }
}

void TournamentScript::EndTournament() {
  // Colours that weren't revealed are written back with the total read in Start; only revealed
  // ones can lead.
  for (int slot = 0; slot < 4; ++slot)
    PlayerPrefs::SetInt(party_keys::kPlayerCount[slot], ColorCount[slot]);
  FinishStep(TableRules::StepAfterMatch(TournamentLevelCount, InBigTournament()),
             TableRules::Leaders(ColorCount, revealed_));
}

}  // namespace sg
