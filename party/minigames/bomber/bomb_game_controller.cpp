/*
 * Runs the bomb routine of a match. Start draws the group order and hooks the match's start
 * callback, which sets off a timer that re-arms itself through SpawnWave; each spawn takes a
 * template and fuse from the cycle.
 */
#include "party/minigames/bomber/bomb_game_controller.h"

#include "party/framework/party_match.h"
#include "party/minigames/bomber/hazard_group_script.h"
#include "platform/core/game_object.h"

namespace sg {

BombGameController::BombGameController() {
  Expose("SpawnWave", [this] { SpawnWave(); });
}

void BombGameController::Start() {
  // The order of the groups is drawn once, when the scene starts.
  cycle_.emplace(int(Hazards.size()), hazard0, spawnWait);
  if (match) {
    // The earlier callback is kept and run first, so other listeners still hear the start.
    auto previous = match->onStartGame;
    match->onStartGame = [this, previous] {
      if (previous)
        previous();
      StartBombs();
    };
  }
}

void BombGameController::StartBombs() {
  Invoke("SpawnWave", startWait);
}

void BombGameController::SpawnWave() {
  if (match && match->IsStart && !match->IsGameOver)
    Spawn();
  // The pause uses the fuse base already shortened by this spawn.
  Invoke("SpawnWave", cycle_->spawnWait() + 0.5f + waveWait);
}

void BombGameController::Spawn() {
  const BombCycle::Spawn next = cycle_->Next();
  spawnWait = cycle_->spawnWait();
  if (next.group < 0 || next.group >= int(Hazards.size()))
    return;
  GameObject* group = Hazards[size_t(next.group)].Instantiate({SpawnPosition, 0}, Quat::Identity());
  if (group == nullptr)
    return;
  ++spawned_;
  if (auto* script = group->GetComponent<HazardGroupScript>()) {
    // The fuse must be set before StartPlay, which copies it to the markers and times the sounds
    // and removal from it.
    script->MyLifeTime = next.fuse;
    script->StartPlay();
  }
}

void BombGameController::AddName(std::string_view name) {
  if (match)
    match->AddName(name);
}

}  // namespace sg
