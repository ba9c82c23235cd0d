#pragma once

#include <vector>

#include "common/result_line.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class CharacterMovement;
class CheckPoint;

// Laps and elimination. A lap ends when all runners but one have crossed the finish line since
// the last lap end (every crossing counts); the runners that did not cross in that lap are
// knocked out. The last runner left wins; then the race's `result` line gives every runner's
// place (runners knocked out at the same lap end share one).
class PlaceManager : public Component {
 public:
  static constexpr float kWinnerCheckSeconds = 0.2f;
  static Ref<PlaceManager> instance;

  PlaceManager();

  std::vector<Ref<CharacterMovement>> playersList;  // still in the race (destroyed ones until
                                                    // the next winner check)
  std::vector<Ref<GameObject>> leaderPlayers;       // leaderboard rows (nothing reads it)
  std::vector<Ref<CheckPoint>> checkPoints;
  int numPass = 0;          // crossings in the current lap
  int necesaryLapLife = 0;  // lap ends so far
  bool bl = true;           // the player's runner is still in the race

  void Start() override;

  // A crossing (the crosser's lap count is not needed): counts it and resolves the lap.
  void Last(int lapLife);
  void CheckForWinner();
  bool winnerFound() const { return winnerFound_; }

 private:
  void KnockOut(CharacterMovement& runner);
  bool winnerFound_ = false;
  std::vector<ResultEntry> places_;  // the knocked-out runners so far
};

}  // namespace sg
