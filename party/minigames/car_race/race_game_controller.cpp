#include "party/minigames/car_race/race_game_controller.h"

#include <algorithm>

#include "party/framework/party_keys.h"
#include "party/framework/party_match.h"
#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"
#include "shell/settings/options_intro.h"

namespace sg {

namespace {
constexpr float kRefillDelay = 0.2f;  // destroyed cars have left ActivePlayers by then

bool Gone(const Ref<GameObject>& car) {
  return !car || car->isDestroyPending();
}
}  // namespace

RaceGameController::RaceGameController() {
  ExposeWithArg("AddName", [this](std::string_view name) { AddName(name); });
  Expose("IGameOver", [this] { IGameOver(); });
  Expose("CheckPlayer", [this] { CheckPlayer(); });
  Expose("RefillPlayers", [this] { RefillPlayers(); });
}

void RaceGameController::Start() {
  GameMode = PlayerPrefs::GetInt(party_keys::kGameMode, 0);
  if (!match)
    match = gameObject().GetComponent<PartyMatch>();
  if (!match)
    return;
  // The match has started first (it sits before this controller), so the cars are gathered.
  if (eliminationMode()) {
    Players = match->ActivePlayers;
    NeedPlayersCount = int(Players.size());
  }
  match->onGameOver = [this](const MatchResult& result) {
    ListNumber = int(std::count(result.winners.begin(), result.winners.end(), true));
  };
}

void RaceGameController::Update() {
  std::erase_if(Players, Gone);
}

bool RaceGameController::inTournament() const {
  return match && match->inTournament();
}

bool RaceGameController::raceOver() const {
  return !match || match->IsGameOver;
}

int RaceGameController::CarsInRace() const {
  if (!match)
    return 0;
  return int(std::count_if(match->ActivePlayers.begin(), match->ActivePlayers.end(),
                           [](const Ref<GameObject>& car) { return !Gone(car); }));
}

void RaceGameController::AddName(std::string_view name) {
  if (match)
    match->AddName(name);
}

void RaceGameController::RemoveFromPlayers(std::string_view name) {
  std::erase_if(Players,
                [&](const Ref<GameObject>& car) { return Gone(car) || car->name() == name; });
}

void RaceGameController::ExplodeFirstOfPlayers() {
  for (const Ref<GameObject>& car : Players) {
    if (Gone(car))
      continue;
    if (Explosion)
      Explosion.Instantiate(car->transform().position(), Quat::Identity());
    Destroy(car.get());
    return;
  }
}

void RaceGameController::CheckPlayer() {
  if (raceOver())
    return;
  const int before = LastPlayer;  // completions of this lap before this one
  ++LastPlayer;
  if (NeedPlayersCount == 2) {
    IGameOver();
    return;
  }
  const int need = NeedPlayersCount;
  if (NeedPlayersCount == 3) {
    // Three cars: the second check (the end of lap 1) leaves two.
    if (Counter++ % 2 == 1)
      NeedPlayersCount = 2;
  }
  if (need != 3 && need != 4)
    return;
  const int cars = CarsInRace();
  if (before + 2 < cars) {
    RemoveFromPlayers(PlayerName);  // safe for this lap
    return;
  }
  if (LastPlayer + 1 >= cars) {
    // The last car of the lap is the one still in Players.
    RemoveFromPlayers(PlayerName);
    ExplodeFirstOfPlayers();
    Players.clear();
    Invoke("RefillPlayers", kRefillDelay);
    LastPlayer = 0;
  }
}

void RaceGameController::RefillPlayers() {
  if (!match)
    return;
  Players.clear();
  for (const Ref<GameObject>& car : match->ActivePlayers) {
    if (!Gone(car))
      Players.push_back(car);
  }
}

void RaceGameController::IGameOver() {
  if (raceOver())
    return;
  Haptics::Vibrate();
  if (eliminationMode()) {
    // The winner is in; the one left behind on this lap goes up in smoke.
    RemoveFromPlayers(PlayerName);
    ExplodeFirstOfPlayers();
    Players.clear();
  }
  if (inTournament()) {
    // Every car's finish is a report; the match shows the result once all are in and asks for
    // an advert at each one. A win by elimination is a finish too.
    match->AddName(PlayerName);
    match->GameOver();
    return;
  }
  if (GameObject* winner = GameObject::Find(PlayerName))
    Players.emplace_back(winner);
  match->CrossFinish(PlayerName);
}

}  // namespace sg
