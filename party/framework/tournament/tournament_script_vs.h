#pragma once

#include <vector>

#include "party/framework/tournament/tournament_table.h"

namespace sg {

// The two-team tournament table ("TournamentSceneVS"). Slots 0 and 3 (red and yellow) show the
// red team, slots 1 and 2 (blue and green) the blue team; each team has one total, shown on both
// of its figures. The red team is revealed at 0.2 s, the blue team 2 s later, and the tournament
// step follows 2.5 s after that; a series has three matches.
class TournamentScriptVS : public TournamentTable {
 public:
  void Start() override;

 protected:
  void RevealGroup(const std::vector<int>& slots) override;
  void EndTournament() override;
  ChampionNames Champions(const std::vector<int>& leaders) const override;

 private:
  int TeamTotal(int team) const;
};

}  // namespace sg
