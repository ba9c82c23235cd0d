/*
 * Starts the app's own SeaBattle scene for a test and lets the test place ships and balls by hand.
 * StartSeaBattle comes first, because the other helpers look their objects up in the loaded scene.
 * By default it leaves an empty sea, so that only what a test places can be hit. Ships and balls
 * are made from the game's own prefabs and named after their slot's colour.
 */
#include "party/sea_battle/sea_battle_fixture.h"

#include <gtest/gtest.h>

#include "app/build_list/build_list.h"
#include "party/framework/menu_controller.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_slots.h"
#include "party/minigames/sea_battle/sea_tags.h"
#include "party/minigames/sea_battle/ship_spawner.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/prefs/pref_store.h"

namespace sg::testing {

SeaBattleFixture::SeaBattleFixture() : EngineFixture(AppBuildList()) {}

void SeaBattleFixture::SetUp() {
  MenuController::isOpenMap = 0;
}

void SeaBattleFixture::StartSeaBattle(const SeaSetUp& setUp) {
  PlayerPrefs::SetInt(party_keys::kPlayerNumers, setUp.playerNumers);
  PlayerPrefs::SetInt(party_keys::kNeedBot, setUp.needBot);
  // The key is deleted otherwise, so a test may start an ordinary match after a tournament one.
  if (setUp.tournament)
    PlayerPrefs::SetInt(party_keys::kIsCups, 1);
  else
    PlayerPrefs::DeleteKey(party_keys::kIsCups);
  engine().LoadSceneNow(engine().BuildIndexOf("SeaBattle"));
  Frame();
  if (setUp.ships)
    return;
  // The launchers are stopped before the ships are removed, so none can follow, and the last frame
  // completes the removal.
  for (ShipSpawner* spawner : GameObject::FindObjectsOfType<ShipSpawner>())
    spawner->CancelInvoke();
  for (SharkScript* ship : GameObject::FindObjectsOfType<SharkScript>())
    Destroy(&ship->gameObject());
  Frame();
}

void SeaBattleFixture::RunToStart() {
  RunSeconds(1.25);
}

void SeaBattleFixture::Step() {
  const double before = engine().time().fixedTime;
  // A frame may be too short to contain a physics step, so this loops until the fixed clock moves.
  // Time has to be running, or it never ends.
  while (engine().time().fixedTime == before)
    Frame();
}

PartyMatch& SeaBattleFixture::match() {
  return *GameObject::Find("Main Camera")->GetComponent<PartyMatch>();
}

SeaBattleController& SeaBattleFixture::game() {
  return *GameObject::Find("Main Camera")->GetComponent<SeaBattleController>();
}

SeaBattlePlayer& SeaBattleFixture::Cannon(int slot) {
  return *GameObject::Find(PartySlots::ParticipantName(slot))->GetComponent<SeaBattlePlayer>();
}

SharkScript& SeaBattleFixture::PlaceShip(int slot, Vec2 at, float degrees, bool sailing) {
  auto* spawner = GameObject::Find("ShipSpawnerWest")->GetComponent<ShipSpawner>();
  // The order has to match the slot numbers, red to yellow.
  const Prefab ships[] = {spawner->ShipRed, spawner->ShipBlue, spawner->ShipGreen,
                          spawner->ShipYellow};
  GameObject* ship = ships[slot].Instantiate({at, 0}, Quat::Euler(0, 0, degrees));
  ship->SetName(std::string(sea_tags::kShipNames[size_t(slot)]));
  auto* route = ship->GetComponent<SharkScript>();
  if (!sailing)
    route->speed = 0;
  return *route;
}

GameObject& SeaBattleFixture::Fire(int slot, Vec2 at, float degrees) {
  // The cannon must still exist, since the prefab and the name come from it.
  GameObject* ball = Cannon(slot).CannonBall.Instantiate({at, 0}, Quat::Euler(0, 0, degrees));
  ball->SetName(Cannon(slot).BolletName);
  return *ball;
}

int SeaBattleFixture::Count(const std::string& prefix) {
  int n = 0;
  // Only root objects are counted, not their children.
  for (Transform* root : World::Current().roots()) {
    const GameObject& go = root->gameObject();
    if (go.name().rfind(prefix, 0) == 0 && !go.isDestroyPending() && go.activeSelf())
      ++n;
  }
  return n;
}

}  // namespace sg::testing
