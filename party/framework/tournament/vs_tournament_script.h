#pragma once

#include "party/framework/tournament/tournament_picker.h"

namespace sg {

// The two-team tournament picker: three team games (red and yellow against blue and green).
class VsTournamentScript : public TournamentPicker {
 public:
  static constexpr int kGames = 3;
  VsTournamentScript() : TournamentPicker(kGames) {}

 protected:
  void StoreSeriesKeys() override;
};

}  // namespace sg
