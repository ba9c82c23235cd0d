#pragma once

#include <vector>

#include "party/framework/tournament/tournament_table.h"

namespace sg {

// The four-colour tournament table ("TournamentScene"), shown after every match of a series.
// It reveals the colours that took part one after the other (red at 0.2 s, then every 2 s),
// adding each colour's points of the match to its total, then 2.5 s after the last colour loads
// the series' next game or, after the last match, crowns every colour with the highest total.
class TournamentScript : public TournamentTable {
 public:
  int NeedBot = 0;

  void Start() override;

 protected:
  void RevealGroup(const std::vector<int>& slots) override;
  void EndTournament() override;

 private:
  std::vector<int> revealed_;
};

}  // namespace sg
