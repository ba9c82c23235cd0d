#include "party/sumo/sumo_fixture.h"

#include "app/build_list/build_list.h"
#include "party/framework/menu_controller.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_slots.h"
#include "party/minigames/sumo/splash_rings.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/prefs/pref_store.h"
#include "platform/time/time.h"

namespace sg::testing {

SumoFixture::SumoFixture() : EngineFixture(AppBuildList()) {}

void SumoFixture::SetUp() {
  MenuController::isOpenMap = 0;
}

void SumoFixture::StartSumo(const SumoSetUp& setUp) {
  PlayerPrefs::SetInt(party_keys::kPlayerNumers, setUp.playerNumers);
  PlayerPrefs::SetInt(party_keys::kNeedBot, setUp.needBot);
  if (setUp.tournament)
    PlayerPrefs::SetInt(party_keys::kIsCups, 1);
  else
    PlayerPrefs::DeleteKey(party_keys::kIsCups);
  engine().autopilot = setUp.autopilot;
  engine().LoadSceneNow(engine().BuildIndexOf("Sumo"));
  Frame();
}

void SumoFixture::RunToStart() {
  RunSeconds(1.25);
}

PartyMatch& SumoFixture::match() {
  return *GameObject::Find("Main Camera")->GetComponent<PartyMatch>();
}

SumoGameController& SumoFixture::game() {
  return *GameObject::Find("Main Camera")->GetComponent<SumoGameController>();
}

SumoPlayer* SumoFixture::Wrestler(int slot) {
  GameObject* go = GameObject::Find(PartySlots::ParticipantName(slot));
  return go != nullptr && !go->isDestroyPending() ? go->GetComponent<SumoPlayer>() : nullptr;
}

void SumoFixture::Place(int slot, Vec2 where, float degrees) {
  SumoPlayer* w = Wrestler(slot);
  ASSERT_NE(w, nullptr);
  w->body->SetPosition(where);
  w->body->SetRotation(degrees);
  w->body->SetVelocity({0, 0});
  w->body->SetAngularVelocity(0);
  w->Speed = w->curSpeed = 0;  // stays facing `degrees`
}

void SumoFixture::PushIntoWater(int slot) {
  Place(slot, {20, float(slot) * 3});
}

void SumoFixture::Step() {
  const double before = engine().time().fixedTime;
  while (engine().time().fixedTime == before)
    Frame();
}

int SumoFixture::Splashes() {
  int n = 0;
  for (SplashRings* splash : GameObject::FindObjectsOfType<SplashRings>())
    n += splash->gameObject().isDestroyPending() ? 0 : 1;
  return n;
}

std::array<bool, 4> SumoFixture::Banners() {
  std::array<bool, 4> shown{};
  for (int slot = 0; slot < 4; ++slot) {
    const Ref<GameObject>& banner = match().WinObject[size_t(slot)];
    shown[size_t(slot)] = banner && banner->activeInHierarchy();
  }
  return shown;
}

bool SumoFixture::TieShown() {
  return match().GameOverTie && match().GameOverTie->activeInHierarchy();
}

std::array<int, 4> SumoFixture::ResultKeys() {
  std::array<int, 4> points{};
  for (int slot = 0; slot < 4; ++slot)
    points[size_t(slot)] = PlayerPrefs::GetInt(party_keys::kNewCount[size_t(slot)], -1);
  return points;
}

}  // namespace sg::testing
