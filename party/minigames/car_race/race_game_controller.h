#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "party/minigames/car_race/race_feelers.h"
#include "party/minigames/car_race/race_progress.h"
#include "party/minigames/car_race/race_result_board.h"
#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class Collider2D;
class Rigidbody2D;

class GameObject;
class PartyMatch;
class RaceResultBoard;

// The car race's controller, on "Main Camera" after its PartyMatch. The match does the common
// lifecycle: it enables the human cars (`Player`), their joysticks (`PlayerJoystick`) and the bot
// cars (`AIPlayer`, one per slot 1 to 3) by the slot table, keeps `ActivePlayers` (every car;
// destroyed ones are dropped every frame), starts the cars at 1.2 s and shows the result. This
// class adds the race: the end at the first third lap (outside a tournament) or when every car is
// in (inside one, with an advert at each finish), and the elimination mode ("GameMode" 1), in
// which the last car of laps 1 and 2 explodes.
//
// A car that never finishes (an idle player, a stuck bot) cannot hold the race open: once every
// other car is in (the race, or in the elimination mode the current lap), it has
// `kStallSeconds` of game time more; then it is placed by its progress as if it had come in
// last. Several stragglers together get `kStragglersSeconds` from the last car in.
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
  int NeedPlayersCount = 0;          // cars at the start; lowered to 2 when three are down to two
  int LastPlayer = 0;                // completions of the current lap
  int Counter = 0;                   // three cars: elimination checks so far
  Prefab Explosion;                  // cloned where an eliminated car was
  Ref<RaceResultBoard> ResultBoard;  // every car's place on the result screen
  int ListNumber = 0;                // winners found at the end

  static constexpr float kStallSeconds = 30;
  static constexpr float kStragglersSeconds = 60;
  float StallTimer = 0;  // game seconds since the stall clock started (0: not running)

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
  // Every car still in the race, the leader first: finished cars in finishing order, then the
  // others by their progress.
  std::vector<GameObject*> Standings() const;
  // The same into `out` (its storage is reused: the live places ask every frame).
  void Standings(std::vector<GameObject*>& out) const;
  // Every car of the scene but `car` that is switched on (bots and humans of the slots that
  // race): where its body is and its "Wheels" collider, for the feelers to know when no car is
  // near.
  void OtherCars(const GameObject& car, std::vector<RaceFeelers::OtherCar>& out) const;
  // The final list of the result screen: the cars still in the race, then the eliminated ones,
  // the last out first.
  std::vector<RaceResultBoard::Entry> FinalOrder() const;

 private:
  void RemoveFromPlayers(std::string_view name);
  void ExplodeFirstOfPlayers();
  // The cars that hold the race open: not in yet (tournament) or behind on the lap (elimination).
  std::vector<GameObject*> Stragglers() const;
  int CarsIn() const;
  void CheckStall();
  void PlaceStragglers();

  // What OtherCars reads of each car of the match's lists, found once per car instead of on
  // every call (every car asks every step); in list order, redone from the first car that differs.
  struct CarParts {
    Ref<GameObject> car;
    Ref<Rigidbody2D> body;
    Ref<Collider2D> wheels;
  };
  mutable std::vector<CarParts> carParts_;

  LapTriggers lapTriggers_;
  int stragglers_ = 0;
  std::vector<RaceResultBoard::Entry> out_;  // eliminated cars, in the order they went out
};

}  // namespace sg
