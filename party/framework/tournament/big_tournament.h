#pragma once

#include "party/framework/tournament/tournament_picker.h"

namespace sg {

// The big tournament picker: five games chosen by the players, any game more than once. Its
// series also sets "IsBigTournament", so the tables play on to five matches.
class BigTournament : public TournamentPicker {
 public:
  static constexpr int kGames = 5;
  BigTournament() : TournamentPicker(kGames) {}

 protected:
  void StoreSeriesKeys() override;
};

}  // namespace sg
