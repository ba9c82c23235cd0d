/*
 * Starts a race from stored preferences as the menu would, and gives the tests short ways to find
 * its cars, feed them trigger crossings and read the result. StartRace must come first, since the
 * other helpers look things up by name in the loaded scene. Lookups are made afresh on each call,
 * so they stay right after a restart or after a car is destroyed.
 */
#include "party/car_race/race_fixture.h"

#include "app/build_list/build_list.h"
#include "party/framework/menu_controller.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_slots.h"
#include "platform/core/game_object.h"
#include "platform/host/host_activity.h"
#include "platform/physics2d/collider2d.h"
#include "platform/prefs/pref_store.h"

namespace sg::testing {

RaceFixture::RaceFixture() : EngineFixture(AppBuildList()) {}

void RaceFixture::SetUp() {
  // This is static and outlives a test, so a panel requested by one test would otherwise carry
  // over to the next.
  MenuController::isOpenMap = 0;
}

void RaceFixture::StartRace(const std::string& scene, const RaceSetUp& setUp) {
  // The preferences and the autopilot flag are set before the scene loads, so that they are in
  // place when its objects start up in the first frame.
  PlayerPrefs::SetInt(party_keys::kPlayerNumers, setUp.playerNumers);
  PlayerPrefs::SetInt(party_keys::kNeedBot, setUp.needBot);
  PlayerPrefs::SetInt(party_keys::kGameMode, setUp.gameMode);
  if (setUp.tournament)
    PlayerPrefs::SetInt(party_keys::kIsCups, 1);
  else
    PlayerPrefs::DeleteKey(party_keys::kIsCups);
  engine().autopilot = setUp.autopilot;
  engine().LoadSceneNow(engine().BuildIndexOf(scene));
  Frame();
}

void RaceFixture::RunToGreenLight() {
  // 0.05 s more than the 1.2 s countdown, so rounding in the frame times cannot leave the cars
  // still locked.
  RunSeconds(1.25);
}

PartyMatch& RaceFixture::match() {
  return *GameObject::Find("Main Camera")->GetComponent<PartyMatch>();
}

RaceGameController& RaceFixture::race() {
  return *GameObject::Find("Main Camera")->GetComponent<RaceGameController>();
}

GameObject* RaceFixture::Car(int slot) {
  GameObject* car = GameObject::Find(PartySlots::ParticipantName(slot));
  // An object marked for destruction can still be found by name, so it is filtered out here for
  // all the helpers built on Car().
  return car != nullptr && !car->isDestroyPending() ? car : nullptr;
}

RaceParticipant* RaceFixture::Participant(int slot) {
  GameObject* car = Car(slot);
  return car != nullptr ? car->GetComponent<RaceParticipant>() : nullptr;
}

RaceCar* RaceFixture::Human(int slot) {
  GameObject* car = Car(slot);
  return car != nullptr ? car->GetComponent<RaceCar>() : nullptr;
}

AIcarScript* RaceFixture::Bot(int slot) {
  GameObject* car = Car(slot);
  return car != nullptr ? car->GetComponent<AIcarScript>() : nullptr;
}

void RaceFixture::Cross(int slot, const std::string& trigger) {
  RaceParticipant* car = Participant(slot);
  GameObject* zone = GameObject::Find(trigger);
  // A failed ASSERT returns from Cross only; the calling test goes on, with the failure recorded.
  ASSERT_NE(car, nullptr) << PartySlots::ParticipantName(slot);
  ASSERT_NE(zone, nullptr) << trigger;
  car->OnTriggerEnter2D(*zone->GetComponent<Collider2D>());
}

void RaceFixture::CompleteLap(int slot) {
  for (const char* trigger : {"Track1", "Track2", "Track3", "Finish"})
    Cross(slot, trigger);
}

int RaceFixture::Adverts() {
  // The cast throws if the engine's host activity is not a RecordingHost.
  return dynamic_cast<RecordingHost&>(engine().host().activity()).CountOf("show_Inter_Ad");
}

std::array<bool, 4> RaceFixture::Banners() {
  std::array<bool, 4> shown{};
  for (int slot = 0; slot < 4; ++slot) {
    const Ref<GameObject>& banner = match().WinObject[size_t(slot)];
    // A banner may be unset, and one that is active under a hidden parent does not count as shown.
    shown[size_t(slot)] = banner && banner->activeInHierarchy();
  }
  return shown;
}

std::array<int, 4> RaceFixture::ResultKeys() {
  std::array<int, 4> points{};
  for (int slot = 0; slot < 4; ++slot)
    points[size_t(slot)] = PlayerPrefs::GetInt(party_keys::kNewCount[size_t(slot)], -1);
  return points;
}

}  // namespace sg::testing
