#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;
class PartyMatch;

// The car race's controller, on "Main Camera" after its PartyMatch. The match does the common
// lifecycle: it enables the human cars (`Player`), their joysticks (`PlayerJoystick`) and the bot
// cars (`AIPlayer`, one per slot 1 to 3) by the slot table, keeps `ActivePlayers` (every car;
// destroyed ones are dropped every frame), starts the cars at 1.2 s and shows the result. This
// class adds the race: the end at the first third lap (outside a tournament) or when every car is
// in (inside one, with an advert at each finish), and the elimination mode ("GameMode" 1), in
// which the last car of laps 1 and 2 explodes.
class RaceGameController : public Component {
 public:
  RaceGameController();

  Ref<PartyMatch> match;
  int GameMode = 0;  // "GameMode": 1 = elimination

  // Elimination mode: the cars that have not completed the current lap yet.
  std::vector<Ref<GameObject>> Players;
  // The car that last completed a lap that matters: the winner, or the car that triggered an
  // elimination check.
  std::string PlayerName;
  int NeedPlayersCount = 0;  // cars at the start; lowered to 2 when three are down to two
  int LastPlayer = 0;        // completions of the current lap
  int Counter = 0;           // three cars: elimination checks so far
  Prefab Explosion;          // cloned where an eliminated car was
  int ListNumber = 0;        // winners found at the end

  void Start() override;
  void Update() override;

  // Reports from the cars.
  void AddName(std::string_view name);  // tournament: this car is in
  void IGameOver();                     // a car completed its third lap (or won by elimination)
  void CheckPlayer();                   // elimination mode: `PlayerName` completed lap 1 or 2
  void RefillPlayers();                 // a new lap of elimination: every car still running

  bool inTournament() const;
  bool eliminationMode() const { return GameMode == 1; }
  bool raceOver() const;
  // Cars still in the race (not destroyed).
  int CarsInRace() const;

 private:
  void RemoveFromPlayers(std::string_view name);
  void ExplodeFirstOfPlayers();
};

}  // namespace sg
