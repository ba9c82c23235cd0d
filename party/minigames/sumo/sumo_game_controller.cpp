/*
 * Counts play time only while the match runs, starts the ring's shrinking once that time reaches
 * ShrinkAfter, and passes names on to the match.
 */
#include "party/minigames/sumo/sumo_game_controller.h"

#include "party/framework/party_match.h"
#include "party/minigames/sumo/sumo_ring.h"
#include "platform/core/game_object.h"
#include "platform/time/time.h"

namespace sg {

SumoGameController::SumoGameController() {
  ExposeWithArg("AddName", [this](std::string_view name) { AddName(name); });
}

void SumoGameController::Start() {
  if (!match)
    match = gameObject().GetComponent<PartyMatch>();
}

void SumoGameController::Update() {
  if (!match || !match->IsStart || match->IsGameOver)
    return;
  playTime_ += Time::deltaTime();
  // The isShrinking check keeps later frames from asking again; with the defaults the ring shrinks
  // from 45 to 65 s.
  if (ring && playTime_ >= ShrinkAfter && !ring->isShrinking())
    ring->StartShrinking(ShrinkSeconds);
}

void SumoGameController::AddName(std::string_view name) {
  if (match)
    match->AddName(name);
}

bool SumoGameController::inTournament() const {
  return match && match->inTournament();
}

}  // namespace sg
