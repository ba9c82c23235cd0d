#include "party/minigames/car_race/race_game_controller.h"

#include <algorithm>

#include "party/framework/party_keys.h"
#include "party/framework/party_match.h"
#include "party/minigames/car_race/race_participant.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/prefs/pref_store.h"
#include "platform/time/time.h"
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
  lapTriggers_ = LapTriggers::FindInScene();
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
    if (ResultBoard)
      ResultBoard->Show(FinalOrder());
  };
}

void RaceGameController::Update() {
  std::erase_if(Players, Gone);
  CheckStall();
}

int RaceGameController::CarsIn() const {
  if (eliminationMode())
    return LastPlayer;
  return inTournament() ? int(match->Names.size()) : 0;
}

std::vector<GameObject*> RaceGameController::Stragglers() const {
  std::vector<GameObject*> out;
  if (!match)
    return out;
  for (const Ref<GameObject>& car : eliminationMode() ? Players : match->ActivePlayers) {
    if (Gone(car))
      continue;
    const auto& in = match->Names;
    if (!eliminationMode() && std::find(in.begin(), in.end(), car->name()) != in.end())
      continue;
    out.push_back(car.get());
  }
  return out;
}

void RaceGameController::CheckStall() {
  const int stragglers =
      raceOver() || !match->IsStart || CarsIn() == 0 ? 0 : int(Stragglers().size());
  // The clock starts afresh whenever a car comes in.
  if (stragglers != stragglers_)
    StallTimer = 0;
  stragglers_ = stragglers;
  if (stragglers == 0)
    return;
  StallTimer += Time::deltaTime();
  const float limit = stragglers == 1 ? kStallSeconds : kStragglersSeconds;
  if (StallTimer >= limit) {
    StallTimer = 0;
    PlaceStragglers();
  }
}

std::vector<GameObject*> RaceGameController::Standings() const {
  std::vector<GameObject*> order;
  Standings(order);
  return order;
}

void RaceGameController::Standings(std::vector<GameObject*>& order) const {
  order.clear();
  if (!match)
    return;
  // Asked every frame for the live places: a few cars, so a stable insertion sort on a reused
  // buffer instead of std::stable_sort and its scratch allocation.
  thread_local std::vector<std::pair<GameObject*, RaceProgress>> running;
  running.clear();
  for (const std::string& name : match->Names) {
    for (const Ref<GameObject>& car : match->ActivePlayers) {
      if (!Gone(car) && car->name() == name)
        order.push_back(car.get());
    }
  }
  for (const Ref<GameObject>& car : match->ActivePlayers) {
    if (Gone(car) || std::find(order.begin(), order.end(), car.get()) != order.end())
      continue;
    const RaceParticipant* p = car->GetComponent<RaceParticipant>();
    running.emplace_back(car.get(), p ? lapTriggers_.Of(*p) : RaceProgress{});
  }
  for (size_t i = 1; i < running.size(); ++i) {
    for (size_t j = i; j > 0 && running[j].second.AheadOf(running[j - 1].second); --j)
      std::swap(running[j], running[j - 1]);
  }
  for (const auto& [car, progress] : running)
    order.push_back(car);
}

void RaceGameController::OtherCars(const GameObject& car,
                                   std::vector<RaceFeelers::OtherCar>& out) const {
  out.clear();
  if (!match)
    return;
  size_t i = 0;
  for (const auto* cars : {&match->Player, &match->AIPlayer}) {
    for (const Ref<GameObject>& other : *cars) {
      GameObject* o = other.get();
      if (o == nullptr)
        continue;
      if (i == carParts_.size() || carParts_[i].car.get() != o) {
        carParts_.resize(i);
        const auto* participant = o->GetComponent<RaceParticipant>();
        carParts_.push_back(
            {o, o->GetComponent<Rigidbody2D>(), participant ? participant->wheels.get() : nullptr});
      }
      const CarParts& parts = carParts_[i++];
      // A car switched off (a slot nobody drives) has no collider in the world to be seen.
      if (o == &car || !o->activeInHierarchy())
        continue;
      const Rigidbody2D* body = parts.body.get();
      if (body == nullptr)
        body = o->GetComponent<Rigidbody2D>();
      out.push_back({body ? body->position() : o->transform().position().xy(), parts.wheels.get()});
    }
  }
}

std::vector<RaceResultBoard::Entry> RaceGameController::FinalOrder() const {
  std::vector<RaceResultBoard::Entry> order;
  for (GameObject* car : Standings()) {
    const auto* p = car->GetComponent<RaceParticipant>();
    order.push_back({car->name(), p ? p->Laps : 0, false});
  }
  order.insert(order.end(), out_.rbegin(), out_.rend());
  return order;
}

void RaceGameController::PlaceStragglers() {
  std::vector<GameObject*> stragglers = Stragglers();
  std::vector<GameObject*> order = Standings();
  std::erase_if(order, [&](GameObject* car) {
    return std::find(stragglers.begin(), stragglers.end(), car) == stragglers.end();
  });
  if (order.empty())
    return;
  if (eliminationMode()) {
    // The one furthest behind goes out as the lap's last; the others race on.
    GameObject* last = order.back();
    Players.clear();
    Players.emplace_back(last);
    ExplodeFirstOfPlayers();
    Players.clear();
    LastPlayer = 0;
    if (NeedPlayersCount == 3)
      NeedPlayersCount = 2;  // of three cars the first out leaves the final two
    Invoke("RefillPlayers", kRefillDelay);
    return;
  }
  for (GameObject* car : order) {
    if (auto* p = car->GetComponent<RaceParticipant>())
      p->StopCar();
    PlayerName = car->name();
    match->AddName(PlayerName);
  }
  match->GameOver();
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
    const auto* p = car->GetComponent<RaceParticipant>();
    out_.push_back({car->name(), p ? p->Laps : 0, true});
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
