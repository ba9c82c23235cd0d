#include "party/soccer/soccer_fixture.h"

#include "app/build_list/build_list.h"
#include "party/framework/menu_controller.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_slots.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/collider2d.h"
#include "platform/prefs/pref_store.h"

namespace sg::testing {

SoccerFixture::SoccerFixture() : EngineFixture(AppBuildList()) {
  MenuController::isOpenMap = 0;
}

void SoccerFixture::StartSoccer(int playerNumers, bool tournament, bool autopilot) {
  PlayerPrefs::SetInt(party_keys::kPlayerNumers, playerNumers);
  PlayerPrefs::SetInt(party_keys::kNeedBot, 1);  // soccer ignores it
  if (tournament)
    PlayerPrefs::SetInt(party_keys::kIsCups, 1);
  else
    PlayerPrefs::DeleteKey(party_keys::kIsCups);
  engine().autopilot = autopilot;
  engine().LoadSceneNow(engine().BuildIndexOf("Soccer"));
  Frame();
}

PartyMatch& SoccerFixture::match() {
  return *GameObject::Find("Main Camera")->GetComponent<PartyMatch>();
}

SoccerGameController& SoccerFixture::game() {
  return *GameObject::Find("Main Camera")->GetComponent<SoccerGameController>();
}

BallScript& SoccerFixture::ball() {
  return *game().BallObject->GetComponent<BallScript>();
}

GameObject* SoccerFixture::Footballer(int slot) {
  GameObject* go = GameObject::Find(PartySlots::ParticipantName(slot));
  return go != nullptr && go->activeInHierarchy() ? go : nullptr;
}

void SoccerFixture::BallInto(const std::string& mouth) {
  GameObject* zone = GameObject::Find(mouth);
  ASSERT_NE(zone, nullptr) << mouth;
  ball().OnTriggerEnter2D(*zone->GetComponent<Collider2D>());
}

std::array<bool, 4> SoccerFixture::Banners() {
  std::array<bool, 4> shown{};
  for (int slot = 0; slot < 4; ++slot) {
    const Ref<GameObject>& banner = match().WinObject[size_t(slot)];
    shown[size_t(slot)] = banner && banner->activeInHierarchy();
  }
  return shown;
}

std::array<int, 4> SoccerFixture::ResultKeys() {
  std::array<int, 4> points{};
  for (int slot = 0; slot < 4; ++slot)
    points[size_t(slot)] = PlayerPrefs::GetInt(party_keys::kNewCount[size_t(slot)], -1);
  return points;
}

}  // namespace sg::testing
