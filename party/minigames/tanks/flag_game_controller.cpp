/*
 * Polls the tank list to find tanks that were switched off, and brings them back by a delayed call
 * looked up by name. Start takes the list from the match and hooks Retag to its start; Update does
 * nothing until the match has started. Both endings, a capture and the time limit, go through
 * GameOver, which just raises `capturePending_`; LateUpdate turns that into team scores and the
 * match's end, so goals added earlier in the frame are counted.
 */
#include "party/minigames/tanks/flag_game_controller.h"

#include <string>

#include "party/framework/party_keys.h"
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/minigames/tanks/spawn_door.h"
#include "party/minigames/tanks/tank_tags.h"
#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"
#include "platform/time/time.h"

namespace sg {

FlagGameController::FlagGameController() {
  // Invoke finds its targets by these strings. The spawn ones are numbered from 1, so slot 0 is
  // "Active1" and slot 5 "Active6"; ScheduleRespawns builds the same names.
  Expose("ActiveRedFlag", [this] { ActiveRedFlag(); });
  Expose("ActiveBlueFlag", [this] { ActiveBlueFlag(); });
  Expose("GameOver", [this] { GameOver(); });
  for (int slot = 0; slot < kSpawnSlots; ++slot)
    Expose("Active" + std::to_string(slot + 1), [this, slot] { Active(slot); });
}

int FlagGameController::SpawnSlotOf(std::string_view name) {
  static constexpr std::string_view kOrder[kSpawnSlots] = {
      "PlayerRed", "PlayerOrange", "PlayerYellow", "PlayerBlue", "PlayerViolet", "PlayerGreen"};
  for (int i = 0; i < kSpawnSlots; ++i) {
    if (kOrder[i] == name)
      return i;
  }
  return -1;
}

std::string_view FlagGameController::SideTagOf(std::string_view name) {
  const int slot = SpawnSlotOf(name);
  // Slots 0 to 2 are red. An unknown name gives -1 and so lands on the blue side.
  return slot >= 0 && slot < 3 ? tank_tags::kRedTeam : tank_tags::kBlueTeam;
}

bool FlagGameController::WantsExtraBots(int playerNumers, int needBot) {
  // So 0 or 5 players bring the bots whatever needBot says, while 3 players with needBot 0 do not.
  const bool onePlayer = playerNumers < 2 || playerNumers > 4;  // no set-up plays as one player
  return onePlayer || needBot == 1;
}

void FlagGameController::Awake() {
  // Before the match gathers its tanks (it does so when it starts), so the extra bots are in.
  const bool extras = WantsExtraBots(PlayerPrefs::GetInt(party_keys::kPlayerNumers, 0),
                                     PlayerPrefs::GetInt(party_keys::kNeedBot, 0));
  for (const Ref<GameObject>& bot : ExtraBots)
    SetActive(bot, extras);
}

void FlagGameController::Start() {
  if (!match)
    match = gameObject().GetComponent<PartyMatch>();
  if (!match)
    return;
  tanks_ = match->ActivePlayers;
  for (const Ref<GameObject>& tank : tanks_) {
    if (tank)
      PlayDoor(SpawnSlotOf(tank->name()));
  }
  match->onStartGame = [this] { Retag(); };
}

void FlagGameController::Retag() {
  for (const Ref<GameObject>& tank : tanks_) {
    if (tank)
      tank->SetTag(std::string(SideTagOf(tank->name())));
  }
}

void FlagGameController::Update() {
  if (!match || !match->IsStart || match->IsGameOver)
    return;
  playTime_ += Time::deltaTime();
  ScheduleRespawns();
  if (MatchLimit > 0 && playTime_ >= MatchLimit)
    GameOver();
}

void FlagGameController::ScheduleRespawns() {
  for (const Ref<GameObject>& tank : tanks_) {
    if (!tank || tank->activeSelf())
      continue;
    const int slot = SpawnSlotOf(tank->name());
    // A true IsActive means a return is already pending; without the test, every frame of the 8 s
    // wait would queue another call.
    if (slot < 0 || IsActive[size_t(slot)])
      continue;
    SetActive(LightAnimation[size_t(slot)], true);
    if (const Ref<GameObject>& spawn = SpawnTransform[size_t(slot)]) {
      // The tank is moved while still off, so it reappears already in place.
      tank->transform().SetPosition(spawn->transform().position());
      tank->transform().SetRotation(spawn->transform().rotation());
    }
    IsActive[size_t(slot)] = true;
    Invoke("Active" + std::to_string(slot + 1), kRespawnSeconds);
  }
}

void FlagGameController::Active(int spawnSlot) {
  if (spawnSlot < 0 || spawnSlot >= kSpawnSlots)
    return;
  PlayDoor(spawnSlot);
  SetActive(LightAnimation[size_t(spawnSlot)], false);
  for (const Ref<GameObject>& tank : tanks_) {
    if (tank && SpawnSlotOf(tank->name()) == spawnSlot)
      tank->SetActive(true);
  }
  IsActive[size_t(spawnSlot)] = false;
}

void FlagGameController::PlayDoor(int spawnSlot) {
  if (spawnSlot >= 0 && spawnSlot < kSpawnSlots && Anim[size_t(spawnSlot)])
    Anim[size_t(spawnSlot)]->Play();
}

void FlagGameController::ActiveRedFlag() {
  SetActive(Flag[0], true);
}

void FlagGameController::ActiveBlueFlag() {
  SetActive(Flag[1], true);
}

void FlagGameController::GameOver() {
  capturePending_ = true;
}

void FlagGameController::LateUpdate() {
  if (!capturePending_ || !match || match->IsGameOver)
    return;
  capturePending_ = false;
  // Only the difference is added: with RedGoals 1 and TeamCount[0] 0 the side gains 1; at the time
  // limit, with goals and counts all 0, both gain 0.
  match->AddTeamScore(PartySlots::kRedTeam, RedGoals - match->TeamCount[0]);
  match->AddTeamScore(PartySlots::kBlueTeam, BlueGoals - match->TeamCount[1]);
  match->GameOver();
}

}  // namespace sg
