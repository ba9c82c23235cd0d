/*
 * Runs the rules of the bumper cars match: launching balls, counting lives and removing sides that
 * run out. Goal events come in through the exposed team methods, which just lower counters; Update
 * then shows the lives and acts on sides at 0. Callbacks set on the match in Start switch the
 * launching on and off, so Start has to find a match first. `BallCount` links the two halves,
 * since a goal or a lost ball makes room for another launch.
 */
#include "party/minigames/bumper_cars/bumper_car_game_controller.h"

#include <algorithm>

#include "party/framework/party_match.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "shell/settings/options_intro.h"

namespace sg {

namespace {
// A car marked for destruction can still be referenced for a while, so a pending one already
// counts as gone.
bool Gone(const Ref<GameObject>& car) {
  return !car || car->isDestroyPending();
}
}  // namespace

BumperCarGameController::BumperCarGameController() {
  Expose("RedTeam", [this] { RedTeam(); });
  Expose("BlueTeam", [this] { BlueTeam(); });
  Expose("GreenTeam", [this] { GreenTeam(); });
  Expose("YellowTeam", [this] { YellowTeam(); });
}

int BumperCarGameController::GoalLineIndex(int side) {
  static constexpr int kIndex[4] = {0, 1, 3, 2};
  return kIndex[side];
}

int& BumperCarGameController::Lives(int side) {
  switch (side) {
    case 0:
      return RedCount;
    case 1:
      return BlueCount;
    case 2:
      return GreenCount;
    default:
      return YellowCount;
  }
}

bool& BumperCarGameController::SideFlag(int side) {
  switch (side) {
    case 0:
      return IsRed;
    case 1:
      return IsBlue;
    case 2:
      return IsGreen;
    default:
      return IsYellow;
  }
}

bool& BumperCarGameController::EnteredFlag(int side) {
  switch (side) {
    case 0:
      return IsRedTrue;
    case 1:
      return IsBlueTrue;
    case 2:
      return IsGreenTrue;
    default:
      return IsYellowTrue;
  }
}

bool BumperCarGameController::KnockedOut(int side) const {
  // The cast is there to reuse the flag lookup; nothing is written through it.
  return const_cast<BumperCarGameController*>(this)->SideFlag(side);
}

void BumperCarGameController::Start() {
  if (!match)
    match = gameObject().GetComponent<PartyMatch>();
  if (!match)
    return;
  // The match has started first (it sits before this controller): the cars are enabled.
  Players = match->Players;
  for (int side = 0; side < 4; ++side) {
    if (match->slots().TakesPart(side))
      continue;
    // A side nobody plays is a wall from the start and has no lives to show.
    CloseSide(side);
    // Marking the side as out keeps KnockOut from running for it and lets the four-way tie check
    // succeed with fewer players.
    SideFlag(side) = true;
    EnteredFlag(side) = true;
    if (CountText[size_t(side)])
      CountText[size_t(side)]->gameObject().SetActive(false);
  }
  match->onStartGame = [this] { IsStart = true; };
  match->onGameOver = [this](const MatchResult&) {
    IsStart = false;
    IsGameOver = true;
    for (const Ref<GameObject>& object : Colliders)
      SetActive(object, false);
  };
}

void BumperCarGameController::Update() {
  std::erase_if(Players, Gone);
  // Game over stops the launches, but the lives labels and the knock-out check below still run.
  if (IsStart && !IsGameOver)
    LaunchBalls();
  ShowLives();
  KnockOutSidesWithoutLives();
}

void BumperCarGameController::LaunchBalls() {
  timer += Time::deltaTime();
  // `timer` starts at 1.5, so the first ball is due about 0.8 s after the start. A count of 3
  // still passes, so up to four balls can be counted. While the count blocks a launch the timer
  // keeps growing, so the next ball may follow as soon as one is gone.
  if (timer < kLaunchEvery || BallCount > kMaxBallsCounted || BallTransform.empty() || !ball)
    return;
  const Ref<GameObject>& point = BallTransform[size_t(Random::Range(0, int(BallTransform.size())))];
  if (point)
    ball.Instantiate(point->transform().position(), point->transform().rotation(),
                     BallParent.get());
  timer = 0;
  ++BallCount;
}

void BumperCarGameController::TeamScored(int side) {
  if (side < 0 || side > 3)
    return;
  // Both counters stop at 0, so extra goals in one step can't make them negative.
  Lives(side) = std::max(0, Lives(side) - 1);
  BallCount = std::max(0, BallCount - 1);
}

void BumperCarGameController::BallLost() {
  BallCount = std::max(0, BallCount - 1);
}

void BumperCarGameController::ShowLives() {
  for (int side = 0; side < 4; ++side) {
    if (CountText[size_t(side)])
      CountText[size_t(side)]->text = std::to_string(Lives(side));
  }
}

void BumperCarGameController::KnockOutSidesWithoutLives() {
  // Every side at 0 goes in this frame, so sides emptied by the same step leave together.
  bool knockedOut = false;
  for (int side = 0; side < 4; ++side) {
    // Lives stay at 0 in later frames, so the flag is what makes a knock-out happen once.
    if (Lives(side) <= 0 && !SideFlag(side)) {
      KnockOut(side);
      knockedOut = true;
    }
  }
  // The last cars went together: nobody won, so nobody scores, whoever fell earlier.
  if (knockedOut && match && !match->IsGameOver && IsRed && IsBlue && IsGreen && IsYellow)
    match->EndWith(MatchResult{true, {}, {}});
}

GameObject* BumperCarGameController::CarOf(int side) const {
  for (const Ref<GameObject>& car : Players) {
    if (!Gone(car) && car->name() == PlayerNames[size_t(side)])
      return car.get();
  }
  return nullptr;
}

void BumperCarGameController::KnockOut(int side) {
  if (GameObject* car = CarOf(side)) {
    // The car leaves the match and its position is read before it is destroyed. When no car is
    // found, the side is still closed and flagged below.
    if (!EnteredFlag(side) && match)
      match->LeaveMatch(*car);
    EnteredFlag(side) = true;
    if (explosion)
      explosion.Instantiate(car->transform().position(), Quat::Identity());
    Destroy(car);
    Haptics::Vibrate();
  }
  CloseSide(side);
  SideFlag(side) = true;
}

void BumperCarGameController::CloseSide(int side) {
  // The two arrays are ordered differently: closing green, side 2, switches off `PlayerLines[3]`
  // but switches on `WallLines[2]`.
  SetActive(PlayerLines[size_t(GoalLineIndex(side))], false);
  SetActive(WallLines[size_t(side)], true);
}

}  // namespace sg
