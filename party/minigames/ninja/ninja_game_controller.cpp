/*
 * Runs the match clock, keeps boxes coming and thins out the ninjas when time is up. Update drives
 * all three while the match is running; FixedUpdate only advances the box timer. A spawn point
 * leaves Points when SpawnBox uses it and comes back through BoxGone, which also lowers the count.
 * Ninjas going out report through AddName, and the groups it records feed the shared result in
 * TimeUp.
 */
#include "party/minigames/ninja/ninja_game_controller.h"

#include <algorithm>
#include <cmath>

#include "party/framework/clock_text.h"
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/minigames/ninja/ninja_script.h"
#include "party/minigames/ninja/rocket_box.h"
#include "party/minigames/ninja/time_up.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/physics3d/physics.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace sg {

NinjaGameController::NinjaGameController() {
  Expose("AddPoint", [this] { AddPoint(); });
}

void NinjaGameController::Start() {
  solverIterationsBefore_ = Physics::solverIterations();
  Physics::SetSolverIterations(kSolverIterations);
  Points = SpawnPosition;
  if (match) {
    for (int slot = 0; slot < PartySlots::kCount; ++slot) {
      if (HealthLine[size_t(slot)])
        HealthLine[size_t(slot)]->SetActive(match->slots().TakesPart(slot));
    }
  }
  UpdateClock();
}

bool NinjaGameController::running() const {
  return match && match->IsStart && !match->IsGameOver;
}

float NinjaGameController::timeLeft() const {
  return std::max(0.0f, TimeLimit - elapsed_);
}

void NinjaGameController::FixedUpdate() {
  if (running())
    RocketTimer += Time::fixedDeltaTime();
}

void NinjaGameController::Update() {
  if (match)
    ListNumber = int(match->Players.size());
  if (!running())
    return;
  // SpawnBox stands last in the condition, so it is tried only when a box is due. If it fails, the
  // timer stays full and the next frame tries again.
  if (RocketTimer >= kSpawnEvery && RocketBoxCount < kMaxBoxes && SpawnBox()) {
    RocketTimer = 0;
    ++RocketBoxCount;
  }
  elapsed_ += Time::deltaTime();
  UpdateClock();
  if (elapsed_ >= TimeLimit)
    TimeUp();
}

bool NinjaGameController::SpawnBox() {
  // Empty references drop out first, so the random index below picks a usable point.
  std::erase_if(Points, [](const Ref<GameObject>& p) { return !p; });
  if (Points.empty() || !RocketBox)
    return false;
  const int at = Random::Range(0, int(Points.size()));
  GameObject* point = Points[size_t(at)].get();
  GameObject* box =
      RocketBox.Instantiate(point->transform().position(), point->transform().rotation());
  if (box == nullptr)
    return false;
  PointName = point->name();
  // The box carries the name of its point and hands it to BoxGone on leaving, which is how the
  // point is found again.
  box->SetName(PointName);
  Points.erase(Points.begin() + at);
  if (Source && SpawnSound)
    Source->PlayOneShot(SpawnSound);
  return true;
}

void NinjaGameController::AddPoint() {
  AddPoint(AddNewName);
}

void NinjaGameController::AddPoint(std::string_view name) {
  AddNewName = std::string(name);
  // A point that is already free is not listed twice, since a double entry would let two boxes
  // stand on one spot.
  for (const Ref<GameObject>& p : Points) {
    if (p && p->name() == name)
      return;
  }
  for (const Ref<GameObject>& p : SpawnPosition) {
    if (p && p->name() == name)
      Points.push_back(p);
  }
}

void NinjaGameController::BoxGone(std::string_view pointName) {
  RocketBoxCount = std::max(0, RocketBoxCount - 1);
  AddPoint(pointName);
}

void NinjaGameController::AddName(std::string_view name) {
  if (!match || match->IsGameOver)
    return;
  const int slot = PartySlots::SlotOfName(name);
  // Ninjas that go out in the same frame share a group, so a tie stays a tie: slots 0 and 2 in one
  // frame and slot 1 later give {{0, 2}, {1}}.
  if (Time::frameCount() != lastDropFrame_ || dropOuts_.empty())
    dropOuts_.emplace_back();
  lastDropFrame_ = Time::frameCount();
  dropOuts_.back().push_back(slot);
  match->AddName(name);
}

void NinjaGameController::UpdateClock() {
  // The label shows whole seconds: written again only when they change.
  const int shown = int(std::floor(timeLeft()));
  // timeLeft() never falls below 0, so the initial -1 in shownSeconds_ makes the first call write
  // the label.
  if (ClockLabel && (shown != shownSeconds_ || ClockLabel->text.empty())) {
    ClockLabel->text = ClockText::Format(timeLeft());
    shownSeconds_ = shown;
  }
}

void NinjaGameController::TimeUp() {
  // The first call makes a knock-out due at once. Update keeps calling each frame, and the test
  // below holds the next group back: after one at 90.0 s the next is due at 90.4 s.
  if (!timeUp_) {
    timeUp_ = true;
    nextKnockOut_ = elapsed_;
  }
  if (elapsed_ < nextKnockOut_)
    return;
  std::vector<Standing> standing;
  for (NinjaScript* ninja : GameObject::FindObjectsOfType<NinjaScript>()) {
    if (ninja->gameObject().isDestroyPending() || ninja->knockedOut())
      continue;
    const int slot = PartySlots::SlotOfName(ninja->gameObject().name());
    if (PartySlots::IsValid(slot))
      standing.push_back({slot, ninja->Health});
  }
  const std::vector<std::vector<int>> order = TimeUpKnockOuts(standing);
  if (order.empty()) {
    // Several share the top health (one alone has already won: the match ends by itself).
    if (standing.size() > 1) {
      std::vector<int> first;
      for (const Standing& s : standing)
        first.push_back(s.slot);
      match->EndWith(SharedFirstPlace(match->slots(), dropOuts_, first));
    }
    return;
  }
  // KnockOut reports through AddName straight away, so everyone put out by this loop lands in the
  // same group of dropOuts_.
  for (NinjaScript* ninja : GameObject::FindObjectsOfType<NinjaScript>()) {
    const int slot = PartySlots::SlotOfName(ninja->gameObject().name());
    if (std::find(order.front().begin(), order.front().end(), slot) != order.front().end())
      ninja->KnockOut();
  }
  nextKnockOut_ = elapsed_ + kKnockOutGap;
}

void NinjaGameController::OnDestroy() {
  // The saved value is still 0 if Start never ran, and then the solver setting is left alone.
  if (solverIterationsBefore_ > 0)
    Physics::SetSolverIterations(solverIterationsBefore_);
}

void NinjaGameController::BoxPlaced(sg::RocketBox& box) {
  // Boxes that have gone are cleared here, when the next one arrives, so NearestBox has to skip
  // them itself.
  std::erase_if(boxes_, [](const Ref<sg::RocketBox>& b) { return !b || b->gone(); });
  boxes_.emplace_back(&box);
}

GameObject* NinjaGameController::NearestBox(Vec3 from, float within) const {
  GameObject* best = nullptr;
  // Starting from the squared range makes one comparison do for both the limit and the nearest
  // box: with `within` at 5, a box at squared distance 25 still counts and one at 26 does not.
  float bestSqr = within * within;
  for (const Ref<sg::RocketBox>& box : boxes_) {
    if (!box || box->gone() || box->gameObject().isDestroyPending())
      continue;
    const float sqr = (box->transform().position() - from).SqrLength();
    if (sqr <= bestSqr) {
      bestSqr = sqr;
      best = &box->gameObject();
    }
  }
  return best;
}

}  // namespace sg
