/*
 * Starts a mini-game's match from stored preferences, as the menu would, and reads back what the
 * match shows and stores. StartMatch has to come first, because the readers go through components
 * on the loaded scene's camera.
 */
#include "party/support/party_match_fixture.h"

#include "app/build_list/build_list.h"
#include "party/framework/menu_controller.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_slots.h"
#include "platform/core/game_object.h"
#include "platform/host/host_activity.h"
#include "platform/prefs/pref_store.h"

namespace sg::testing {

PartyMatchFixture::PartyMatchFixture() : EngineFixture(AppBuildList()) {
  // A static outlives the test that changed it, so each test begins by resetting it.
  MenuController::isOpenMap = 0;
}

void PartyMatchFixture::StartMatch(const std::string& scene, const MatchSetUp& setUp) {
  PlayerPrefs::SetInt(party_keys::kPlayerNumers, setUp.playerNumers);
  PlayerPrefs::SetInt(party_keys::kNeedBot, setUp.needBot);
  // The key is removed, not set to 0, so a tournament started earlier in the same test does not
  // carry over into a plain match.
  if (setUp.tournament)
    PlayerPrefs::SetInt(party_keys::kIsCups, 1);
  else
    PlayerPrefs::DeleteKey(party_keys::kIsCups);
  // Set before the load, because the match already starts in the Frame below.
  engine().autopilot = setUp.autopilot;
  engine().LoadSceneNow(engine().BuildIndexOf(scene));
  Frame();
}

GameObject* PartyMatchFixture::MainCamera() {
  return GameObject::Find("Main Camera");
}

PartyMatch& PartyMatchFixture::match() {
  return controller<PartyMatch>();
}

GameObject* PartyMatchFixture::Participant(int slot) {
  GameObject* go = GameObject::Find(PartySlots::ParticipantName(slot));
  // An object marked for destruction can still be found by name, so it is ruled out here.
  return go != nullptr && !go->isDestroyPending() && go->activeInHierarchy() ? go : nullptr;
}

void PartyMatchFixture::Step() {
  const double before = engine().time().fixedTime;
  // One frame may be too short to reach a physics step, so frames run until fixedTime moves. Time
  // must be running, or the loop does not end.
  while (engine().time().fixedTime == before)
    Frame();
}

std::array<bool, 4> PartyMatchFixture::Banners() {
  std::array<bool, 4> shown{};
  for (int slot = 0; slot < 4; ++slot) {
    const Ref<GameObject>& banner = match().WinObject[size_t(slot)];
    shown[size_t(slot)] = banner && banner->activeInHierarchy();
  }
  return shown;
}

bool PartyMatchFixture::TieShown() {
  return match().GameOverTie && match().GameOverTie->activeInHierarchy();
}

std::array<int, 4> PartyMatchFixture::ResultKeys() {
  std::array<int, 4> points{};
  // The default of -1 keeps "nothing stored" apart from a real score of 0.
  for (int slot = 0; slot < 4; ++slot)
    points[size_t(slot)] = PlayerPrefs::GetInt(party_keys::kNewCount[size_t(slot)], -1);
  return points;
}

int PartyMatchFixture::Adverts() {
  // The cast is to a reference, so a host activity of another type throws std::bad_cast instead of
  // giving a count of 0.
  return dynamic_cast<RecordingHost&>(engine().host().activity()).CountOf("show_Inter_Ad");
}

}  // namespace sg::testing
