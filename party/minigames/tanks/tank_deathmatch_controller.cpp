/*
 * Brings switched-off tanks back on a timer and refreshes the kill labels. Update finds such a
 * tank, moves it to its spawn point and schedules Active by name; Active turns on the light and
 * the tank, then schedules AnimOff to put the light out. IsActive marks the slot from the
 * scheduling until Active runs, so one hit gives one respawn. The tank list is copied once, in
 * Start, so the match must have filled it by then.
 */
#include "party/minigames/tanks/tank_deathmatch_controller.h"

#include <string>

#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace sg {

TankDeathmatchController::TankDeathmatchController() {
  Expose("AddRed", [this] { AddRed(); });
  Expose("AddBlue", [this] { AddBlue(); });
  Expose("AddGreen", [this] { AddGreen(); });
  Expose("AddYellow", [this] { AddYellow(); });
  // Invoke finds these steps by name, so the names must match the strings built in
  // ScheduleRespawns and Active: slot 0 is "Active1" and "AnimOff1".
  for (int slot = 0; slot < 4; ++slot) {
    const std::string n = std::to_string(slot + 1);
    Expose("Active" + n, [this, slot] { Active(slot); });
    Expose("AnimOff" + n, [this, slot] { AnimOff(slot); });
  }
}

void TankDeathmatchController::Start() {
  if (!match)
    match = gameObject().GetComponent<PartyMatch>();
  if (match)
    tanks_ = match->ActivePlayers;  // the match has started first: its tanks are enabled
}

void TankDeathmatchController::AddKill(int slot) {
  if (match)
    match->AddScore(slot);
}

void TankDeathmatchController::Update() {
  if (match && match->IsStart && !match->IsGameOver)
    ScheduleRespawns();
}

void TankDeathmatchController::ScheduleRespawns() {
  // One tank per frame: two hit in the same step come back a frame apart.
  for (const Ref<GameObject>& tank : tanks_) {
    if (!tank || tank->activeSelf())
      continue;
    const int slot = PartySlots::SlotOfName(tank->name());
    if (!PartySlots::IsValid(slot) || IsActive[size_t(slot)])
      continue;
    if (const Ref<GameObject>& spawn = SpawnTransform[size_t(slot)]) {
      // Moved while still switched off, so the tank is already at its spawn point when it
      // reappears.
      tank->transform().SetPosition(spawn->transform().position());
      tank->transform().SetRotation(spawn->transform().rotation());
    }
    IsActive[size_t(slot)] = true;
    Invoke("Active" + std::to_string(slot + 1), kRespawnSeconds);
    return;
  }
}

void TankDeathmatchController::Active(int slot) {
  if (!PartySlots::IsValid(slot))
    return;
  SetActive(LightAnimation[size_t(slot)], true);
  for (const Ref<GameObject>& tank : tanks_) {
    if (tank && tank->name() == PartySlots::ParticipantName(slot))
      tank->SetActive(true);  // its spawn shield goes up as it wakes
  }
  // From here on, another hit can schedule this slot again.
  IsActive[size_t(slot)] = false;
  Invoke("AnimOff" + std::to_string(slot + 1), kLightSeconds);
}

void TankDeathmatchController::AnimOff(int slot) {
  if (PartySlots::IsValid(slot))
    SetActive(LightAnimation[size_t(slot)], false);
}

void TankDeathmatchController::FixedUpdate() {
  if (!match)
    return;
  for (int slot = 0; slot < 4; ++slot) {
    if (ColorText[size_t(slot)])
      ColorText[size_t(slot)]->text = std::to_string(match->ColorCount[size_t(slot)]);
  }
}

}  // namespace sg
