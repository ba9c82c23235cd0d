/*
 * Counts play time while the match runs, sends the bonus plane and ends a battle that lasts too
 * long. AddName passes a destroyed tank on to the match and also records it in groups_; EndAtLimit
 * combines those groups with the tanks still standing to work out the points.
 */
#include "party/minigames/tanks/tank_game_controller.h"

#include "party/framework/match_scoring.h"
#include "party/framework/party_match.h"
#include "platform/core/game_object.h"
#include "platform/random/random.h"
#include "platform/time/time.h"

namespace sg {

TankGameController::TankGameController() {
  ExposeWithArg("AddName", [this](std::string_view name) { AddName(name); });
}

void TankGameController::Awake() {
  RandomTimer = Random::Range(4.0f, 7.0f);
}

void TankGameController::Start() {
  if (!match)
    match = gameObject().GetComponent<PartyMatch>();
}

void TankGameController::Update() {
  if (!match || !match->IsStart || match->IsGameOver)
    return;
  const float dt = Time::deltaTime();
  playTime_ += dt;
  FlyPlane(dt);
  if (MatchLimit > 0 && playTime_ >= MatchLimit)
    EndAtLimit();
}

void TankGameController::FlyPlane(float dt) {
  BonusTimer += dt;
  if (BonusTimer < RandomTimer)
    return;
  const Ref<GameObject>& from = PlaneStartPos[size_t(Random::Range(0, 2))];
  if (from && Plane)
    Plane.Instantiate(from->transform().position(), from->transform().rotation());
  RandomTimer = Random::Range(13.0f, 18.0f);
  BonusTimer = 0;
}

void TankGameController::AddName(std::string_view name) {
  if (!match || match->IsGameOver)
    return;
  const int slot = PartySlots::SlotOfName(name);
  // Tanks destroyed in the same frame join one group and later share a place. The empty test is
  // needed because lastFrame_ starts at 0, which could equal the current frame.
  if (groups_.empty() || lastFrame_ != Time::frameCount())
    groups_.emplace_back();
  lastFrame_ = Time::frameCount();
  groups_.back().push_back(slot);
  match->AddName(name);
}

void TankGameController::EndAtLimit() {
  std::vector<int> survivors;
  for (const Ref<GameObject>& tank : match->Players) {
    // A tank destroyed in this frame may still be listed, but it already has its group and must
    // not be placed twice.
    if (tank && !tank->isDestroyPending())
      survivors.push_back(PartySlots::SlotOfName(tank->name()));
  }
  match->EndWith(LimitResult(match->slots(), groups_, survivors));
}

MatchResult TankGameController::LimitResult(const SlotTable& slots,
                                            const std::vector<std::vector<int>>& dropOutGroups,
                                            const std::vector<int>& survivors) {
  MatchResult result;
  result.tie = true;
  const int n = slots.participantCount();
  for (int slot : survivors) {
    if (PartySlots::IsValid(slot))
      result.points[size_t(slot)] = MatchScoring::PlacePoints(n, 1);
  }
  int placed = int(survivors.size());
  // Goes from the last drop-outs back to the first. With two survivors and groups {2}, {0}, slot 0
  // takes place 3 and slot 2 place 4.
  for (auto group = dropOutGroups.rbegin(); group != dropOutGroups.rend(); ++group) {
    const int points = MatchScoring::PlacePoints(n, placed + 1);
    for (int slot : *group) {
      if (PartySlots::IsValid(slot))
        result.points[size_t(slot)] = points;
    }
    placed += int(group->size());
  }
  return result;
}

}  // namespace sg
