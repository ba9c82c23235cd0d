/*
 * Drives the ghosts through a match by hooking into the match's callbacks: Start wraps them so
 * that the first ghost is let in at the start and the ghosts are halted at the end. A catch comes
 * in through AddName, which passes the name to the match and then switches that colour's badge.
 * The ghosts live in two lists, those placed in the scene and those handed to AddGhost, and Ghosts
 * joins the two.
 */
#include "party/minigames/ghost/ghost_game_controller.h"

#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/minigames/ghost/ghost_ai_player.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/ui/image.h"

namespace sg {

void GhostGameController::Start() {
  if (!match)
    return;
  // The match has read its set-up by now (its Start runs first, on the same object).
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    if (Status[size_t(slot)])
      Status[size_t(slot)]->SetActive(match->slots().TakesPart(slot));
  }
  // The handler already set is copied and called first, so wrapping does not drop it.
  auto previousStart = match->onStartGame;
  match->onStartGame = [this, previousStart] {
    if (previousStart)
      previousStart();
    LetTheGhostIn();
  };
  // Here the order is the other way round: the ghosts stand still before the earlier handler gets
  // the result.
  auto previousEnd = match->onGameOver;
  match->onGameOver = [this, previousEnd](const MatchResult& result) {
    StopGhosts();
    if (previousEnd)
      previousEnd(result);
  };
}

void GhostGameController::LetTheGhostIn() {
  if (GhostObject.empty() || !GhostObject.front())
    return;
  GameObject& first = *GhostObject.front();
  first.SetActive(true);
  if (auto* ghost = first.GetComponent<GhostAiPlayer>())
    ghost->IsSMove = true;
}

void GhostGameController::StopGhosts() {
  for (GameObject* ghost : Ghosts()) {
    if (auto* hunter = ghost->GetComponent<GhostAiPlayer>())
      hunter->IsSMove = false;
    // Clearing the flag does not touch the body, which would coast on with the velocity it has.
    if (auto* body = ghost->GetComponent<Rigidbody2D>())
      body->SetVelocity({});
  }
}

void GhostGameController::AddName(std::string_view name) {
  if (match)
    match->AddName(name);
  ShowCaught(name);
}

void GhostGameController::ShowCaught(std::string_view name) {
  const int slot = PartySlots::SlotOfName(name);
  // The slot is used as an index below, so a name that gives no valid slot has to stop here.
  if (!PartySlots::IsValid(slot) || !Status[size_t(slot)])
    return;
  Transform& badge = Status[size_t(slot)]->transform();
  if (Transform* free = badge.Find("Free"))
    free->gameObject().SetActive(false);
  if (Transform* caught = badge.Find("Caught"))
    caught->gameObject().SetActive(true);
  // Moves 55% of the way to white: a channel at 0.2 becomes 0.2 + 0.8 * 0.55 = 0.64.
  if (auto* picture = Status[size_t(slot)]->GetComponent<Image>())
    picture->color = Color::Lerp(picture->color, Color::White(), 0.55f);
}

void GhostGameController::AddGhost(GameObject& ghost) {
  comeBack_.emplace_back(&ghost);
}

bool GhostGameController::over() const {
  return match && match->IsGameOver;
}

const SlotTable& GhostGameController::slots() const {
  // Returns by reference, so without a match it needs a table that outlives the call.
  static const SlotTable none;
  return match ? match->slots() : none;
}

std::vector<GameObject*> GhostGameController::Ghosts() const {
  std::vector<GameObject*> ghosts;
  for (const auto* list : {&GhostObject, &comeBack_}) {
    for (const Ref<GameObject>& ghost : *list) {
      // Skips emptied references and ghosts already marked for destruction.
      if (ghost && !ghost->isDestroyPending())
        ghosts.push_back(ghost.get());
    }
  }
  return ghosts;
}

}  // namespace sg
